/*
 * Builds one round of the hand's motion as a tween sequence: the base class opens it at the first
 * point, the slide is appended here, and the base class closes the loop.
 */
#include "game/shell/HandGuideOptimized.h"

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"

namespace game {

using namespace engine;

void HandGuideOptimized::SetupGuideLoop() {
  if (!pointA || !pointB) {
    LogWarning(gameObject().name() + ": HandGuideOptimized needs pointA and pointB to slide between");
    return;
  }
  BeginLoop({pointA->position()});
  guideSequence.Append(Tween::Move(transform(), pointB->position(), moveDuration).SetEase(Ease::InOutSine));
  // Reading the start through the reference makes each jump back follow a moved pointA; the
  // position captured here stands in once that object is gone.
  LoopWithFadeBack([start = pointA, fallback = pointA->position()] {
    return start ? start->position() : fallback;
  });
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<HandGuideOptimized>("HandGuideOptimized")
                                               .Base<FadingHandGuide>()
                                               .Field("pointA", &HandGuideOptimized::pointA)
                                               .Field("pointB", &HandGuideOptimized::pointB);
}  // namespace

}  // namespace game
