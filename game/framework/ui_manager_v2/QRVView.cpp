/*
 * Carries a sub-view from its name to the screen and back: GetView asks QRVInitView for an
 * inactive object, Push records it in this view's history, and AddSubView parents, initializes and
 * shows it. Closing pops the history entry first and then hides the view, which hands its object
 * to the pool. The opener holds the history and the opened view holds parentView, which is how
 * Back can climb when a view has nothing of its own to close.
 */
#include "game/framework/ui_manager_v2/QRVView.h"

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Objects.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/QRVPoolingGameManager.h"
#include "game/framework/ui_manager_v2/QRVInitView.h"
#include "engine/scene/InstanceClaim.h"
#include "engine/scene/InstanceRegistry.h"

namespace QRVUIManagerV2 {

namespace {
// Back and Hide are overloaded, so the casts pick the versions without arguments for calls by
// name.
[[maybe_unused]] const auto registration =
    engine::RegisterType<QRVView>("QRVUIManagerV2.QRVView")
        .Base<game::QRVMono>()
        .Field("content", &QRVView::content)
        .Method("Back", static_cast<void (QRVView::*)()>(&QRVView::Back))
        .Method("ShowSubView", &QRVView::ShowSubViewByName)
        .Method("Hide", static_cast<void (QRVView::*)()>(&QRVView::Hide));
}  // namespace

QRVView* QRVView::Instance() { return engine::Instances().Get<QRVView>(); }

void QRVView::Awake() { engine::ClaimInstance(*this, {engine::SecondCopy::Replaces}); }

void QRVView::OnDestroy() {
  QRVMono::OnDestroy();
  parentView.Reset();
}

void QRVView::Initialize() {
  if (!content) content = &transform();
  animator = GetComponent<engine::Animator>();
  canvasGroup = GetComponent<engine::CanvasGroup>();
  // Runs after content, animator and group are taken, so an override of Init can use them.
  Init();
  isInit = true;
}

void QRVView::InitIfNeed() {
  if (!isInit) Initialize();
}

void QRVView::ReturnToPool() {
  if (game::QRVPoolingGameManager* pool = game::QRVPoolingGameManager::Instance()) {
    pool->DestroyObject(gameObject());
  } else {
    engine::LogError("QRVView '" + name() + "': no QRVPoolingGameManager in the scene; the view is destroyed");
    engine::Destroy(&gameObject());
  }
}

void QRVView::Hide() {
  // A reused view is not initialized again, so it is Show that turns this back on.
  if (engine::CanvasGroup* group = canvasGroup.Get()) group->interactable = false;
  ReturnToPool();
}

void QRVView::Hide(bool isDestroy) {
  if (isDestroy) ReturnToPool();
}

void QRVView::Show() {
  gameObject().SetActive(true);
  if (engine::Animator* states = animator.Get()) states->Play("Show");
  if (engine::CanvasGroup* group = canvasGroup.Get()) group->interactable = true;
}

void QRVView::Back() {
  if (!_history.empty()) {
    // Copied and popped before Hide, so whatever hiding triggers sees a history that no longer
    // lists the view.
    const engine::Ref<QRVView> last = _history.back();
    _history.pop_back();
    if (QRVView* view = last.Get()) view->Hide();
  } else if (QRVView* opener = parentView.Get()) {
    // If root R opened A and A opened nothing, A's Back lands in R's Back, which pops A and hides
    // it.
    opener->Back();
  } else {
    Hide();
  }
}

// If a view was pushed twice, the older position is returned. Passing the result to Back(int)
// closes that view and the newer ones.
int QRVView::IndexOf(const QRVView& view) const {
  for (size_t i = 0; i < _history.size(); ++i) {
    if (_history[i].Get() == &view) return static_cast<int>(i);
  }
  return -1;
}

void QRVView::Back(int index) {
  if (index < 0) {
    engine::LogError("QRVView '" + name() + "': Back(" + std::to_string(index) + ") needs a position from 0");
    return;
  }
  // With five sub-views and index 2, positions 4, 3 and 2 are closed in that order and 0 and 1
  // stay; index 0 empties the history.
  while (static_cast<int>(_history.size()) > index) {
    const engine::Ref<QRVView> last = _history.back();
    _history.pop_back();
    if (QRVView* view = last.Get()) view->Hide();
  }
}

QRVView* QRVView::ShowSubView(std::string_view viewName) {
  QRVView* view = GetView(viewName);
  return view ? ShowSubView(*view) : nullptr;
}

QRVView* QRVView::ShowSubView(QRVView& view) {
  // Detached first, so that AddSubView attaches it anew as the last child even if it already sat
  // under this view.
  view.transform().SetParent(nullptr);
  return Push(view);
}

QRVView* QRVView::LastView() const { return _history.empty() ? nullptr : _history.back().Get(); }

QRVView* QRVView::GetView(std::string_view viewName) {
  QRVInitView* maker = QRVInitView::Instance();
  if (!maker) {
    engine::LogError("QRVView '" + name() + "': put a QRVInitView in the scene to open '" + std::string(viewName) + "'");
    return nullptr;
  }
  return maker->Init(viewName, &transform());
}

QRVView* QRVView::Push(QRVView& view) {
  _history.emplace_back(&view);
  return AddSubView(view);
}

QRVView* QRVView::AddSubView(QRVView& view) {
  engine::Transform& placed = view.transform();
  placed.SetParent(&transform(), false);
  // Scale, position and rotation are reset because a pooled object may still carry values from an
  // earlier use.
  placed.SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
  placed.SetLocalPosition(engine::Vector3());
  placed.SetLocalRotation(engine::Quaternion::identity());
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&placed)) {
    rect->SetOffsetMin(engine::Vector2::zero());
    rect->SetOffsetMax(engine::Vector2::zero());
  }
  view.gameObject().SetActive(true);
  // Set before InitIfNeed and Show, so that both can already reach the opener.
  view.parentView = this;
  view.InitIfNeed();
  view.Show();
  return &view;
}

}  // namespace QRVUIManagerV2
