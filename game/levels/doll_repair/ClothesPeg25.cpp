/*
 * Adds to the base class's sticking a move and a turn that bring the peg to the pose of
 * contactPoint; without a contactPoint the base placement stands.
 */
#include "game/levels/doll_repair/ClothesPeg25.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"

namespace game {

using namespace engine;

void ClothesPeg25::StickToTarget(RectTransform& target) {
  SnapToTargetDraggable::StickToTarget(target);
  const Transform* spot = contactPoint.Get();
  if (!spot) return;
  // The spot's local values become the peg's own, which matches the spot only while both have the
  // same parent.
  Tween::LocalMove(transform(), spot->localPosition(), snapDuration);
  Tween::LocalRotate(transform(), spot->localEulerAngles(), snapDuration, RotateMode::Fast);
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<ClothesPeg25>("ClothesPeg25")
                                               .Base<SnapToTargetDraggable>()
                                               .Field("contactPoint", &ClothesPeg25::contactPoint);
}  // namespace

}  // namespace game
