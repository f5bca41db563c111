#pragma once
// Glasses30: the new window glass of the car repair level, a snap-to-target item that sticks
// only once the car is washed ("Car is not cleaned yet. Glasses cannot be placed." before).
// Stuck, it slides onto its target's pivot over snapDuration, and then the cracked old glass,
// oldGlasses, hides.
#include "engine/scene/GameObject.h"
#include "engine/core/Ref.h"
#include "game/mechanics/SnapToTargetDraggable.h"

namespace game {

class Glasses30 : public SnapToTargetDraggable {
 public:
  engine::Ref<engine::GameObject> oldGlasses;

  void StickToTarget(engine::RectTransform& target) override;
};

}  // namespace game
