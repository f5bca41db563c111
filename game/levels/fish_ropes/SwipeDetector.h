#pragma once
// SwipeDetector: the cutting swipe of the fish and ropes level. While the finger is down, each
// frame tests the whole segment from the last pointer point to the new one against the colliders
// on `ropeLayer`, so a fast swipe that crosses a rope between two frames still cuts it: every rope
// crossed whose fish is there lets its fish fall (sound 29, once per rope). Nothing while paused.
#include "engine/core/Vector2.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Behaviour.h"

namespace game {

class SwipeDetector : public engine::Behaviour {
 public:
  static constexpr int kCutSound = 29;

  engine::LayerMask ropeLayer;

  bool isSwiping() const { return isSwiping_; }

  void Update() override;

 private:
  engine::Vector2 lastPos_;
  bool isSwiping_ = false;
};

}  // namespace game
