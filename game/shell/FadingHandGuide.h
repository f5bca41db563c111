#pragma once
// FadingHandGuide: what the slide (HandGuideOptimized) and the sweep (HandGuideArc) share. After
// its motion (`moveDuration`) the hand fades out (`fadeDuration`), waits `delayBetweenLoops`,
// jumps back to where its path starts, fades in (`fadeDuration`) and pauses 0.1 s, for ever.
// Both start with SetupGuideLoop, called by name `timeDelayStartGuide` seconds after the guide
// starts, and stop at the first touch when `offGuideAfterClick`. Seconds of game time.
#include <functional>
#include <string_view>

#include "engine/core/Vector3.h"
#include "game/shell/HandGuide.h"

namespace game {

class FadingHandGuide : public HandGuide {
 public:
  float moveDuration = 1.0f;
  float fadeDuration = 0.5f;
  float delayBetweenLoops = 0.3f;
  float timeDelayStartGuide = 0.5f;
  bool offGuideAfterClick = true;

  // The start operation: shows the hand where its path starts and plays the loop. Without the
  // points it needs it logs what to set and shows nothing.
  virtual void SetupGuideLoop() = 0;

 protected:
  static constexpr float kPauseAfterFadeIn = 0.1f;

  float StartDelay() const override { return timeDelayStartGuide; }
  bool StopsOnTouch() const override { return offGuideAfterClick; }
  std::string_view StartOperationName() const override { return "SetupGuideLoop"; }

  // Closes the loop after the motion appended to guideSequence: the fades, the wait and the
  // jump to `restartPoint()`, then the loop for ever.
  void LoopWithFadeBack(std::function<engine::Vector3()> restartPoint);
};

}  // namespace game
