/*
 * Checks the scalar helpers, mostly through tables of input and expected result that include the
 * borders where a helper changes its answer. The angle tests work in degrees and cover read-back,
 * shortest turns and wrapping. The SmoothDamp tests instead run a loop of frames, since that
 * helper keeps its state in a velocity the caller passes back each time.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/core/Mathf.h"

namespace engine {
namespace {

struct AngleCase {
  float raw;
  float expected;
  // Zero demands the exact float.
  float tolerance;
};

TEST(MathfEulerReadback, MapsRawAnglesIntoTheReadbackRange) {
  // Angles that pass through a reduction by 360 carry its rounding (about 3e-5).
  const AngleCase cases[] = {
      {0.0f, 0.0f, 0.0f},          {30.0f, 30.0f, 0.0f},        {90.0f, 90.0f, 0.0f},
      {180.0f, 180.0f, 0.0f},      {270.0f, 270.0f, 0.0f},      {359.99f, 359.99f, 0.0f},
      {359.9942f, 359.9942f, 0.0f}, {359.995f, -0.005f, 1e-4f}, {-0.001f, -0.001f, 0.0f},
      {-0.0057f, -0.0057f, 0.0f},  {-0.006f, 359.994f, 1e-4f},  {360.0f, 0.0f, 0.0f},
      {720.5f, 0.5f, 1e-4f},       {-90.0f, 270.0f, 0.0f},      {-360.001f, -0.001f, 1e-4f},
      {-720.0f, 0.0f, 0.0f},       {1080.0f + 45.0f, 45.0f, 1e-4f},
  };
  // The table brackets both borders: 359.9942 stays but 359.995 becomes -0.005, and -0.0057 stays
  // but -0.006 becomes 359.994. The range is still one turn wide, shifted slightly below zero.
  for (const AngleCase& c : cases) {
    EXPECT_NEAR(Mathf::EulerReadback(c.raw), c.expected, c.tolerance) << "raw " << c.raw;
  }
}

TEST(MathfEulerReadback, StaysWithinTheRangeOverManyTurns) {
  // 0.37 does not divide 360, so successive turns are sampled at different angles.
  for (float raw = -1000.0f; raw <= 1000.0f; raw += 0.37f) {
    const float readBack = Mathf::EulerReadback(raw);
    EXPECT_GE(readBack, -0.0057296f) << raw;
    EXPECT_LE(readBack, 359.99427f) << raw;
    // Read-back may add or remove whole turns only, so the shortest turn between the two is zero.
    EXPECT_NEAR(Mathf::DeltaAngle(raw, readBack), 0.0f, 1e-3f) << raw;
  }
}

TEST(MathfRound, HalvesGoToTheEvenNeighbour) {
  struct Case {
    float value;
    int expected;
  };
  // 0.49999997 and 8388609 catch rounding done by adding 0.5 and taking the floor: in float
  // arithmetic those sums round up to 1 and 8388610.
  const Case cases[] = {
      {0.5f, 0},   {1.5f, 2},   {2.5f, 2},   {3.5f, 4},         {-0.5f, 0},
      {-1.5f, -2}, {-2.5f, -2}, {0.49999997f, 0}, {2.5000002f, 3}, {-2.5000002f, -3},
      {3.7f, 4},   {-3.7f, -4}, {0.0f, 0},   {8388609.0f, 8388609},
  };
  for (const Case& c : cases) {
    // A result of -0 for -0.5 also passes, since -0 equals 0.
    EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.expected)) << c.value;
    EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected) << c.value;
  }
}

TEST(MathfRound, IntConversionsSaturateInsteadOfOverflowing) {
  // Casting a float beyond the int range is undefined in C++, so the value has to be limited
  // before the cast.
  EXPECT_EQ(Mathf::RoundToInt(1e20f), INT_MAX);
  EXPECT_EQ(Mathf::FloorToInt(-1e20f), INT_MIN);
  EXPECT_EQ(Mathf::CeilToInt(Mathf::Infinity), INT_MAX);
  EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
  // Floor goes down even for negatives; plain truncation would give 0.
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
}

TEST(MathfAngles, DeltaAngleIsTheShortestSignedTurn) {
  struct Case {
    float current, target, expected;
  };
  // A half turn is +180 from either side, so results lie above -180 and up to 180. For 190 the
  // short way is 190 - 360 = -170.
  const Case cases[] = {
      {0, 90, 90},   {90, 0, -90},  {350, 10, 20}, {10, 350, -20}, {0, 180, 180},
      {0, -180, 180}, {0, 540, 180}, {0, 190, -170}, {-720, 30, 30}, {45, 45, 0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.expected, 1e-4f) << c.current << " -> " << c.target;
  }
}

TEST(MathfAngles, AngleHelpersTakeTheShortWayRound) {
  // The short way from 350 to 10 is +20, and half of it gives 360; the result is not wrapped to 0.
  EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-4f);
  // 10 + (-20) = -10, again left unwrapped.
  EXPECT_NEAR(Mathf::LerpAngle(10.0f, 350.0f, 2.0f), -10.0f, 1e-4f);  // t is clamped
  EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-4f);
  // Arriving gives the target as given, not the unwrapped 370.
  EXPECT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

TEST(MathfMoveTowards, StepsWithoutOvershooting) {
  struct Case {
    float current, target, maxDelta, expected;
  };
  // A negative maxDelta moves away from the target: 0 towards 10 by -3 gives -3.
  const Case cases[] = {
      {0, 10, 3, 3}, {0, 10, 20, 10}, {10, 0, 3, 7}, {0, 10, -3, -3}, {5, 5, 1, 5}, {-2, -8, 6, -8},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(c.current, c.target, c.maxDelta), c.expected)
        << c.current << " -> " << c.target << " by " << c.maxDelta;
  }
}

TEST(MathfInterpolation, ClampsWhereTheNameSays) {
  EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.5f), 0.75f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
  // Equal ends would divide 0 by 0; the result is defined as 0.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
  // t * t * (3 - 2t) = 0.0625 * 2.5 = 0.15625 of the way to 10.
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, -1.0f), 0.0f);
  EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
  EXPECT_FLOAT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
}

TEST(MathfInterpolation, RepeatAndPingPongWrapNegativeInputs) {
  EXPECT_FLOAT_EQ(Mathf::Repeat(7.0f, 3.0f), 1.0f);
  // Wraps up into the range from 0 to 3, where fmod would keep the sign and give -1.
  EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
  // The pattern repeats every 6: 4 is one past the peak at 3 and comes back to 2, and -1 counts as
  // 5, which gives 1.
  EXPECT_FLOAT_EQ(Mathf::PingPong(4.0f, 3.0f), 2.0f);
  EXPECT_FLOAT_EQ(Mathf::PingPong(7.0f, 3.0f), 1.0f);
  EXPECT_FLOAT_EQ(Mathf::PingPong(-1.0f, 3.0f), 1.0f);
}

TEST(MathfSign, ZeroCountsAsPositive) {
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-1e-30f), -1.0f);
}

TEST(MathfApproximately, UsesARelativeToleranceWithAFloorNearZero) {
  struct Case {
    float a, b;
    bool expected;
  };
  // The tolerance grows with size: a gap of 0.5 passes at a million, while 0.00001 fails at 1.
  // Near zero a small fixed floor takes over, which lets 1e-45 through but not 1e-40.
  const Case cases[] = {
      {1.0f, 1.0f + 1e-7f, true},  {1.0f, 1.00001f, false}, {1e6f, 1e6f + 0.5f, true},
      {1e6f, 1e6f + 2.0f, false},  {0.0f, 0.0f, true},      {0.0f, 1e-45f, true},
      {0.0f, 1e-40f, false},       {-1.0f, 1.0f, false},    {0.1f + 0.2f, 0.3f, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " ~ " << c.b;
    // Swapping the arguments must not change the answer.
    EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected) << c.b << " ~ " << c.a;
  }
}

TEST(MathfSmoothDamp, ApproachesTheTargetWithoutOvershoot) {
  float value = 0.0f;
  // SmoothDamp updates this through a reference; it must be kept between frames along with the
  // value.
  float velocity = 0.0f;
  float previous = value;
  // 240 frames of 1/60 s are 4 s, many times the smoothing time of 0.3 s.
  for (int frame = 0; frame < 240; ++frame) {
    value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
    ASSERT_GE(value, previous) << "frame " << frame;
    ASSERT_LE(value, 10.0f) << "frame " << frame;
    previous = value;
  }
  EXPECT_NEAR(value, 10.0f, 1e-3f);
  EXPECT_NEAR(velocity, 0.0f, 1e-2f);
}

TEST(MathfSmoothDamp, MaxSpeedLimitsTheApproach) {
  float value = 0.0f;
  float velocity = 0.0f;
  // One second at a top speed of 2 covers about 2 units of the 100, slightly less because the
  // motion starts from rest.
  for (int frame = 0; frame < 60; ++frame) {
    value = Mathf::SmoothDamp(value, 100.0f, velocity, 0.1f, 2.0f, 1.0f / 60.0f);
  }
  EXPECT_GT(value, 1.5f);
  EXPECT_LT(value, 2.1f);
}

TEST(MathfSmoothDamp, ZeroStepChangesNothing) {
  float velocity = 3.0f;
  // A velocity worked out as change over time would be 0 / 0 here and turn into NaN for later
  // frames.
  EXPECT_EQ(Mathf::SmoothDamp(1.0f, 1.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 1.0f);
  EXPECT_EQ(velocity, 3.0f);
}

}  // namespace
}  // namespace engine
