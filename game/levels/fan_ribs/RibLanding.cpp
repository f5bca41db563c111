/*
 * Picks a released rib's resting angle without keeping state; the target test comes first, so even
 * a target off the grid can be reached.
 */
#include "game/levels/fan_ribs/RibLanding.h"

#include "engine/core/Mathf.h"

namespace game {

using engine::Mathf;

RibLanding LandReleasedRib(float currentAngle, const RibLimits& limits) {
  if (Mathf::Abs(Mathf::DeltaAngle(currentAngle, limits.targetAngle)) <= kSettleDegrees) {
    return {true, limits.targetAngle};
  }
  const float snapped = Mathf::Round(currentAngle / limits.rotationStep) * limits.rotationStep;
  return {false, Mathf::Clamp(snapped, limits.minAngle, limits.maxAngle)};
}

}  // namespace game
