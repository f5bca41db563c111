/*
 * Samples a figure of eight around centerPoint and moves the hand through the points at an even
 * pace for ever. StartInfinityGuide reads the centre once, then follows HandGuide's order:
 * BeginLoop for a fresh sequence, the motion, LoopForEver.
 */
#include "game/shell/HandGuideInfinity.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"

namespace game {

using namespace engine;

std::vector<Vector3> HandGuideInfinity::InfinityPoints(const Vector3& center) const {
  const int count = std::max(pointsCount, 1);
  // Dividing by count - 1 puts the last point at a full turn, on top of the first, so the restart
  // shows no jump and needs no fade.
  const float step = count > 1 ? 2.0f * Mathf::PI / float(count - 1) : 0.0f;
  std::vector<Vector3> points;
  points.reserve(size_t(count));
  for (int i = 0; i < count; ++i) {
    const float t = float(i) * step;
    // At t = 0 the hand is at the centre, at a quarter turn at (radius, 0) from it, at half a turn
    // back at the centre, and then it draws the left side. The height peaks at an eighth of a
    // turn, where sin × cos is 0.5, so the figure is half as tall as it is wide.
    points.emplace_back(center.x + radius * std::sin(t), center.y + radius * std::sin(t) * std::cos(t), center.z);
  }
  return points;
}

void HandGuideInfinity::StartInfinityGuide() {
  if (!centerPoint) {
    LogWarning(gameObject().name() + ": HandGuideInfinity needs a centerPoint to trace its figure around");
    return;
  }
  WarnIfSinglePoint("pointsCount", pointsCount);
  const std::vector<Vector3> figure = InfinityPoints(centerPoint->position());
  BeginLoop(figure);
  // Linear easing keeps the hand from slowing at either end of the path, which lies at the
  // crossing in the middle of the figure.
  guideSequence
      .Append(Tween::Path(transform(), figure, moveDuration, PathMode::Planar2D, kPathResolution).SetEase(Ease::Linear))
      .AppendInterval(kPauseBetweenLoops);
  LoopForEver();
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<HandGuideInfinity>("HandGuideInfinity")
                                               .Base<HandGuide>()
                                               .Field("centerPoint", &HandGuideInfinity::centerPoint)
                                               .Field("radius", &HandGuideInfinity::radius)
                                               .Field("pointsCount", &HandGuideInfinity::pointsCount)
                                               .Field("moveDuration", &HandGuideInfinity::moveDuration)
                                               .Field("fadeDuration", &HandGuideInfinity::fadeDuration)
                                               .Field("timeDelayStart", &HandGuideInfinity::timeDelayStart)
                                               .Field("stopAfterClick", &HandGuideInfinity::stopAfterClick)
                                               .Method("StartInfinityGuide", &HandGuideInfinity::StartInfinityGuide);
}  // namespace

}  // namespace game
