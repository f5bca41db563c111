#pragma once
// String26: a string of the guitar repair level that the gate does not count. Once it sticks it
// squashes to nothing in 0.5 s, hides and goes back home (under its first parent), hidden; it
// stays stuck.
#include "game/mechanics/SnapToTargetDraggable.h"

namespace game {

class String26 : public SnapToTargetDraggable {
 public:
  static constexpr float kSquashSeconds = 0.5f;

  void StickToTarget(engine::RectTransform& target) override;
};

}  // namespace game
