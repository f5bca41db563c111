/*
 * Routes every switch through the static Show, which finishes hiding the current view before it
 * initializes and shows the next one, then records that one as current. Start and ShowLast go
 * through the same Show, so a first view and a return run the same hooks as a normal switch.
 */
#include "game/framework/ui_manager/QRVViewManagement.h"

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scene/InstanceClaim.h"
#include "engine/scene/InstanceRegistry.h"

namespace QRVUIManager {

namespace {
[[maybe_unused]] const auto registration =
    engine::RegisterType<QRVViewManagement>("QRVUIManager.QRVViewManagement")
        .Base<engine::Behaviour>()
        .Field("_startingView", &QRVViewManagement::_startingView)
        .Field("_views", &QRVViewManagement::_views);
}  // namespace

QRVViewManagement* QRVViewManagement::Instance() { return engine::Instances().Get<QRVViewManagement>(); }

QRVViewManagement* QRVViewManagement::Existing() {
  QRVViewManagement* manager = Instance();
  if (!manager) engine::LogError("QRVViewManagement: no manager in the scene; the view is not switched");
  return manager;
}

void QRVViewManagement::Awake() {
  engine::ClaimInstance(*this, {engine::SecondCopy::RemovesItsObject, engine::InstanceLifetime::AcrossScenes});
}

void QRVViewManagement::Start() {
  if (QRVView* starting = _startingView.Get()) {
    Show(*starting, false);
  } else {
    engine::LogError("QRVViewManagement '" + name() + "': set _startingView, the view shown first");
  }
}

void QRVViewManagement::Show(QRVView& view, bool remember) {
  QRVViewManagement* manager = Existing();
  if (!manager) return;
  if (QRVView* current = manager->_currentView.Get()) {
    if (remember) manager->_history.emplace_back(current);
    current->InitIfNeed();
    current->WillHide();
    current->Hide();
  }
  view.InitIfNeed();
  view.WillShow();
  view.Show();
  manager->_currentView = &view;
}

void QRVViewManagement::ShowLast() {
  QRVViewManagement* manager = Existing();
  if (!manager) return;
  while (!manager->_history.empty()) {
    // Copied before the pop, because pop_back destroys the element that back() refers to.
    engine::Ref<QRVView> last = manager->_history.back();
    manager->_history.pop_back();
    // An entry that no longer resolves to a view is dropped and the one below is tried: with A and
    // B stacked and B gone, A is shown.
    if (QRVView* view = last.Get()) {
      // Not remembered, or the next ShowLast would come straight back to the view being left here.
      Show(*view, false);
      return;
    }
  }
}

}  // namespace QRVUIManager
