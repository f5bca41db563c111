// The easing curves: fixed ends, known midpoints and the names scene data uses.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Ease.h"

namespace engine::testing {
namespace {

// Checks the easing functions by value: one table of known points, one sweep over the enumerators
// for end values, clamping and the name round trip, and one sampled scan for how far some curves
// swing past 0 and 1. The tests call EaseValue directly, so they need no runtime and no tween.
struct MidpointCase {
  Ease ease;
  float t;
  float value;
};

TEST(EaseTest, CurvesHaveTheirTextbookValues) {
  const MidpointCase cases[] = {
      {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InQuart, 0.5f, 0.0625f},    {Ease::InOutQuart, 0.75f, 0.96875f}, {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InOutSine, 0.5f, 0.5f},     {Ease::InSine, 1.0f / 3.0f, 0.1339746f}, {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::InCirc, 0.6f, 0.2f},        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutBounce, 0.5f, 0.5f},
      {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBack, 0.5f, 1.0876975f},
  };
  for (const MidpointCase& c : cases) {
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.value, 1e-5f) << EaseName(c.ease) << " at " << c.t;
  }
}

TEST(EaseTest, EveryCurveRunsFromZeroToOneAndKnowsItsName) {
  // Walks the enum by number from 0 through InOutBounce, so a new curve is covered only if it is
  // placed before that one.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const Ease ease = static_cast<Ease>(i);
    const std::string name(EaseName(ease));
    EXPECT_NEAR(EaseValue(ease, 0.0f), 0.0f, 1e-6f) << name;
    EXPECT_NEAR(EaseValue(ease, 1.0f), 1.0f, 1e-6f) << name;
    EXPECT_EQ(EaseValue(ease, -1.0f), EaseValue(ease, 0.0f)) << name;  // outside is clamped
    EXPECT_EQ(EaseFromName(name), ease) << name;
  }
  // An unmatched name, here one starting in lower case, gives nullopt rather than a default curve.
  EXPECT_EQ(EaseFromName("outBack"), std::nullopt);
}

TEST(EaseTest, BackAndElasticOvershootAndBounceStaysInside) {
  float highestBack = 0.0f;
  float highestElastic = 0.0f;
  float lowestBounce = 1.0f;
  float highestBounce = 0.0f;
  // The 101 samples take in both ends. The maxima start at 0, so only a sampled value can lift
  // them over 1.05; OutBack does so at i = 50, with about 1.088.
  for (int i = 0; i <= 100; ++i) {
    const float t = float(i) / 100.0f;
    highestBack = std::max(highestBack, EaseValue(Ease::OutBack, t));
    highestElastic = std::max(highestElastic, EaseValue(Ease::OutElastic, t));
    lowestBounce = std::min(lowestBounce, EaseValue(Ease::OutBounce, t));
    highestBounce = std::max(highestBounce, EaseValue(Ease::OutBounce, t));
  }
  EXPECT_GT(highestBack, 1.05f);
  EXPECT_GT(highestElastic, 1.05f);
  EXPECT_GE(lowestBounce, 0.0f);
  EXPECT_LE(highestBounce, 1.0f + 1e-6f);
}

}  // namespace
}  // namespace engine::testing
