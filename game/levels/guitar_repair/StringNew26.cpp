/*
 * Swaps the dragged object for stringNew once the base class has handled the sticking.
 */
#include "game/levels/guitar_repair/StringNew26.h"

#include "engine/scene/TypeRegistry.h"

namespace game {

using namespace engine;

void StringNew26::StickToTarget(RectTransform& target) {
  SnapToTargetDraggable::StickToTarget(target);
  gameObject().SetActive(false);
  if (GameObject* fitted = stringNew.Get()) {
    // Full size is set before the object is shown, so it never appears at whatever scale the scene
    // left it with.
    fitted->transform().SetLocalScale(Vector3::one());
    fitted->SetActive(true);
  }
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<StringNew26>("StringNew26")
                                               .Base<SnapToTargetDraggable>()
                                               .Field("stringNew", &StringNew26::stringNew);
}  // namespace

}  // namespace game
