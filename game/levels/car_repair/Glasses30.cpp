/*
 * Refuses the drop until the gate reports the car washed, then has the base class stick the glass
 * and slides it into place.
 */
#include "game/levels/car_repair/Glasses30.h"

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/levels/car_repair/CarFinal30.h"

namespace game {

using namespace engine;

void Glasses30::StickToTarget(RectTransform& target) {
  const CarFinal30* gate = CarFinal30::Instance();
  // A missing gate refuses too, and returning before the base call leaves the glass loose.
  if (!gate || !gate->_isCleaningComplete) {
    LogInfo("Car is not cleaned yet. Glasses cannot be placed.");
    return;
  }
  SnapToTargetDraggable::StickToTarget(target);
  // The callback holds its own reference to the old glass and does not touch `this`; Get() covers
  // one that is unset or gone.
  Tween::LocalMove(transform(), Vector3::zero(), snapDuration).OnComplete([old = oldGlasses] {
    if (GameObject* cracked = old.Get()) cracked->SetActive(false);
  });
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Glasses30>("Glasses30")
                                               .Base<SnapToTargetDraggable>()
                                               .Field("oldGlasses", &Glasses30::oldGlasses);
}  // namespace

}  // namespace game
