/*
 * Resolves a registered view name step by step, from table address to template, pooled object and
 * view component, and returns null at the first step that fails. The overload taking a view only
 * reduces it to its type name and joins the same path. Nothing is taken from the pool until the
 * earlier steps have succeeded, so the final check is the one failure that has an object to give
 * back.
 */
#include "game/framework/ui_manager_v2/QRVInitView.h"

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "game/framework/QRVPoolingGameManager.h"
#include "game/framework/QRVResources.h"
#include "engine/scene/InstanceClaim.h"
#include "engine/scene/InstanceRegistry.h"

namespace QRVUIManagerV2 {

namespace {
[[maybe_unused]] const auto registration = engine::RegisterType<QRVInitView>("QRVUIManagerV2.QRVInitView")
                                               .Base<engine::Behaviour>()
                                               .Field("ViewInfoSystem", &QRVInitView::ViewInfoSystem);
}  // namespace

QRVInitView* QRVInitView::Instance() { return engine::Instances().Get<QRVInitView>(); }

void QRVInitView::Awake() { engine::ClaimInstance(*this, {engine::SecondCopy::Replaces}); }

QRVView* QRVInitView::Init(const QRVView& view, engine::Transform* parent) {
  const engine::TypeInfo* type = view.typeInfo();
  return Init(type ? std::string_view(type->name) : std::string_view(), parent);
}

QRVView* QRVInitView::Init(std::string_view nameView, engine::Transform* parent) {
  const std::string name(nameView);
  if (!ViewInfoSystem) {
    engine::LogError("QRVInitView '" + this->name() + "': set ViewInfoSystem, the view table, to open '" + name + "'");
    return nullptr;
  }
  const std::optional<std::string> address = ViewInfoSystem->GetStringAddress(name);
  // Silent here, since the table has already logged the missing name.
  if (!address) return nullptr;
  const engine::GameObject* original = game::QRVResources::LoadTemplate(*address);
  if (!original) return nullptr;
  game::QRVPoolingGameManager* pool = game::QRVPoolingGameManager::Instance();
  if (!pool) {
    engine::LogError("QRVInitView: put a QRVPoolingGameManager in the scene to open '" + name + "'");
    return nullptr;
  }
  engine::GameObject* made = pool->GenerateObject(*original, parent);
  // Deactivated before the check, so the caller gets a view it can still place and initialize
  // before showing it.
  made->SetActive(false);
  auto* view = made->GetComponent<QRVView>();
  const engine::TypeInfo* type = view ? view->typeInfo() : nullptr;
  // The names must match exactly: if DemoView1 is asked for and the root carries DemoView2, or a
  // class derived from DemoView1, the object goes back to the pool.
  if (!type || type->name != name) {
    engine::LogError(game::QRVResources::AssetPath(*address) + ": the template of '" + name +
                     "' must carry that view on its root");
    pool->DestroyObject(*made);
    return nullptr;
  }
  return view;
}

}  // namespace QRVUIManagerV2
