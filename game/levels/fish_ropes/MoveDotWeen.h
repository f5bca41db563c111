#pragma once
// MoveDotWeen: an obstacle that glides to and fro. At its first frame it tweens its world x (with
// isMoveX; else its y, with isMoveY) to moveDistance further over moveDuration with easeType,
// back and forth for ever, on unscaled time; while the level is paused the tween holds and it
// goes on when the pause ends.
#include "engine/core/Ease.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class MoveDotWeen : public engine::Behaviour {
 public:
  float moveDistance = 3.0f;
  float moveDuration = 2.0f;  // seconds one way
  engine::Ease easeType = engine::Ease::Linear;
  bool isMoveX = false;
  bool isMoveY = false;
  engine::TweenHandle currentTween;

  void Start() override;
  void Update() override;
};

}  // namespace game
