#pragma once
// HandGuideOptimized: a tutorial hand that slides from `pointA` to `pointB` and starts over,
// until the player first touches the screen (HandGuide has the lifetime). One loop: the move
// (`moveDuration`, InOutSine), a fade out (`fadeDuration`), `delayBetweenLoops`, a jump back to
// pointA, a fade in (`fadeDuration`), 0.1 s: 2.4 s with the defaults. B's position is taken
// when the loop is set up; A's when the hand jumps back. Seconds of game time throughout.

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "game/shell/FadingHandGuide.h"

namespace game {

class HandGuideOptimized : public FadingHandGuide {
 public:
  engine::Ref<engine::Transform> pointA, pointB;

  // The start operation: shows the hand on pointA and starts the loop. Without both points it
  // logs what to set and shows nothing.
  void SetupGuideLoop() override;
};

}  // namespace game
