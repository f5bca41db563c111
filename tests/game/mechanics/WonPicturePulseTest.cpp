// A won doll's growth and beat, stepped as a level's manager steps it every frame once won.
#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

#include "game/mechanics/WonPicturePulse.h"
#include "tests/support/TestRuntime.h"

namespace game::testing {
namespace {

TEST(WonPicturePulseTest, ADollGrowsOverTheFirstSecondThenBeatsBetweenTheTwoScales) {
  engine::testing::TestRuntime test;
  float scaleTimer = 0.0f;
  bool isScalingUp = true;
  // The caller owns the timer and the flag, and the call updates both, so every frame must pass
  // the same two variables.
  const auto step = [&] {
    test.Step();
    return GrowThenPulseScale(scaleTimer, isScalingUp, 1.0f, 1.2f, 2.0f);
  };
  float scale = 0.0f;
  // 30 frames of 1/60 s make half of the one-second growth: 1.0 + 0.5 x 0.2 = 1.1.
  for (int frame = 0; frame < 30; ++frame) scale = step();
  EXPECT_NEAR(scale, 1.1f, 0.01f) << "halfway after half a second";
  while (isScalingUp) scale = step();
  EXPECT_NEAR(scale, 1.2f, 1e-4f) << "the growth ends at the top";
  // Both start outside 1.0..1.2, so the first beat frame replaces them.
  float low = 10.0f;
  float high = 0.0f;
  // A sine at speed 2 repeats after 2 pi / 2 = pi seconds, so the loop spans one whole beat
  // wherever it starts.
  for (double beat = 0.0; beat < std::numbers::pi; beat += engine::testing::TestRuntime::kFrame) {
    scale = step();
    low = std::min(low, scale);
    high = std::max(high, scale);
  }
  EXPECT_NEAR(low, 1.0f, 1e-3f) << "one beat reaches both ends";
  EXPECT_NEAR(high, 1.2f, 1e-3f);
  EXPECT_FALSE(isScalingUp) << "it never grows twice";
}

}  // namespace
}  // namespace game::testing
