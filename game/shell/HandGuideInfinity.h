#pragma once
// HandGuideInfinity: a tutorial hand that traces a figure of eight around `centerPoint` and
// starts over, until the player first touches the screen (HandGuide has the lifetime). The
// figure: `pointsCount` points; with t = 2π i / (pointsCount - 1), x = centre x + radius sin t,
// y = centre y + radius sin t cos t, z = centre z, so it starts and ends on the centre, the
// right loop first. One loop: along a Catmull-Rom curve through the points in the plane of the
// hand (`moveDuration`, 3 s, Linear), then 0.3 s; no fading. A pointsCount below 2 is logged
// and gives one point (the centre), where the hand stays.
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/core/Vector3.h"
#include "game/shell/HandGuide.h"

namespace game {

class HandGuideInfinity : public HandGuide {
 public:
  static constexpr int kPathResolution = 10;  // curve samples per segment
  static constexpr float kPauseBetweenLoops = 0.3f;

  engine::Ref<engine::Transform> centerPoint;
  float radius = 2.0f;
  int pointsCount = 100;
  float moveDuration = 3.0f;
  float fadeDuration = 0.5f;  // kept for the scene data; the motion does not fade
  float timeDelayStart = 0.5f;
  bool stopAfterClick = true;

  // The figure's points around `center`, first to last (one point when pointsCount < 2).
  std::vector<engine::Vector3> InfinityPoints(const engine::Vector3& center) const;
  // The start operation: shows the hand on the centre and starts the loop. Without a
  // centerPoint it logs what to set and shows nothing.
  void StartInfinityGuide();

 protected:
  float StartDelay() const override { return timeDelayStart; }
  bool StopsOnTouch() const override { return stopAfterClick; }
  std::string_view StartOperationName() const override { return "StartInfinityGuide"; }
};

}  // namespace game
