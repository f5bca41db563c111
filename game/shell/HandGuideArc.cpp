/*
 * Computes the arc as a list of points and plays a tween through them. SetupGuideLoop reads the
 * centre once, when the guide starts, so moving centerPoint later does not move the path.
 */
#include "game/shell/HandGuideArc.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"

namespace game {

using namespace engine;

std::vector<Vector3> HandGuideArc::ArcPoints(const Vector3& center) const {
  const int count = std::max(curveResolution, 1);
  // Points are one more than the gaps between them: 20 points over 180 degrees are 180 / 19, about
  // 9.47 degrees, apart, and the last falls on endAngle. A single point has no gap, and dividing
  // by 0 is avoided.
  const float step = count > 1 ? (endAngle - startAngle) / float(count - 1) : 0.0f;
  std::vector<Vector3> points;
  points.reserve(size_t(count));
  for (int i = 0; i < count; ++i) {
    const float radians = (startAngle + float(i) * step) * Mathf::Deg2Rad;
    points.emplace_back(center.x + radius * std::cos(radians), center.y + radius * std::sin(radians), 0.0f);
  }
  return points;
}

void HandGuideArc::SetupGuideLoop() {
  if (!centerPoint) {
    LogWarning(gameObject().name() + ": HandGuideArc needs a centerPoint to sweep around");
    return;
  }
  WarnIfSinglePoint("curveResolution", curveResolution);
  const std::vector<Vector3> arc = ArcPoints(centerPoint->position());
  // The result can be ignored because ArcPoints gives at least one point, which also makes
  // arc.front() below valid.
  BeginLoop(arc);
  guideSequence.Append(
      Tween::Path(transform(), arc, moveDuration, PathMode::Full3D, kPathResolution).SetEase(Ease::InOutSine));
  // The first point is captured by value, since `arc` is local and the loop calls this long after
  // it is gone.
  LoopWithFadeBack([first = arc.front()] { return first; });
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<HandGuideArc>("HandGuideArc")
                                               .Base<FadingHandGuide>()
                                               .Field("centerPoint", &HandGuideArc::centerPoint)
                                               .Field("radius", &HandGuideArc::radius)
                                               .Field("startAngle", &HandGuideArc::startAngle)
                                               .Field("endAngle", &HandGuideArc::endAngle)
                                               .Field("curveResolution", &HandGuideArc::curveResolution);
}  // namespace

}  // namespace game
