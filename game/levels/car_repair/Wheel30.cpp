/*
 * Checks three of the gate's flags before the base class may stick the wheel, then slides it to
 * local zero.
 */
#include "game/levels/car_repair/Wheel30.h"

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/car_repair/CarFinal30.h"

namespace game {

using namespace engine;

void Wheel30::StickToTarget(RectTransform& target) {
  const CarFinal30* gate = CarFinal30::Instance();
  // The null test comes first because the flags are read through the pointer; without a gate the
  // wheel is refused.
  if (!gate || !gate->_isCleaningComplete || !gate->_isOldWheelDetached || !gate->_isGlassesSnapToTarget) {
    LogInfo("Car is not cleaned yet. Wheel cannot be placed.");
    return;
  }
  LogInfo("Wheel is being stuck to target");
  SnapToTargetDraggable::StickToTarget(target);
  Tween::LocalMove(transform(), Vector3::zero(), snapDuration);
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Wheel30>("Wheel30").Base<SnapToTargetDraggable>();
}  // namespace

}  // namespace game
