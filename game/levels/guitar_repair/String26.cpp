/*
 * Adds a vertical squash to the sticking done by SnapToTargetDraggable. The object is hidden
 * before it is sent home, so the move back is not seen.
 */
#include "game/levels/guitar_repair/String26.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

namespace game {

using namespace engine;

void String26::StickToTarget(RectTransform& target) {
  SnapToTargetDraggable::StickToTarget(target);
  // Holds a Ref because the string may be destroyed before the squash ends.
  Tween::ScaleY(transform(), 0.0f, kSquashSeconds).OnComplete([self = Ref<String26>(this)] {
    String26* squashed = self.Get();
    if (!squashed) return;
    squashed->gameObject().SetActive(false);
    squashed->ReturnToOriginalPosition();
  });
}

namespace {
[[maybe_unused]] const auto registration =
    RegisterType<String26>("String26").Base<SnapToTargetDraggable>();
}  // namespace

}  // namespace game
