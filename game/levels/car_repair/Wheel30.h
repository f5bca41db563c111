#pragma once
// Wheel30: the new wheel of the car repair level, a snap-to-target item that sticks only once
// the car is washed, its glass is on and the old wheel is out ("Wheel is being stuck to target"
// then, and it slides onto its target's pivot over snapDuration); otherwise it logs "Car is not
// cleaned yet. Wheel cannot be placed." (the same text whichever is missing) and stays loose.
#include "game/mechanics/SnapToTargetDraggable.h"

namespace game {

class Wheel30 : public SnapToTargetDraggable {
 public:
  void StickToTarget(engine::RectTransform& target) override;
};

}  // namespace game
