#pragma once
// HandGuideArc: a tutorial hand that sweeps along an arc around `centerPoint` and starts over,
// until the player first touches the screen (HandGuide has the lifetime). The arc runs from
// `startAngle` to `endAngle` (degrees, counter-clockwise from the +x axis) at `radius` world
// units, through `curveResolution` points, in the plane z = 0; with the defaults it is the
// upper half circle from the right of the centre to its left. One loop: the sweep along a
// Catmull-Rom curve through the points (`moveDuration`, InOutSine), a fade out
// (`fadeDuration`), `delayBetweenLoops`, a jump back to the arc's first point, a fade in, 0.1 s.
// A curveResolution below 2 is logged and gives one point (at startAngle), where the hand stays.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/core/Vector3.h"
#include "game/shell/FadingHandGuide.h"

namespace game {

class HandGuideArc : public FadingHandGuide {
 public:
  static constexpr int kPathResolution = 10;  // curve samples per segment

  engine::Ref<engine::Transform> centerPoint;
  float radius = 2.0f;
  float startAngle = 0.0f;
  float endAngle = 180.0f;
  int curveResolution = 20;

  // The arc's points around `center`, first to last (one point when curveResolution < 2).
  std::vector<engine::Vector3> ArcPoints(const engine::Vector3& center) const;
  // The start operation: shows the hand on the arc's first point and starts the loop. Without
  // a centerPoint it logs what to set and shows nothing.
  void SetupGuideLoop() override;
};

}  // namespace game
