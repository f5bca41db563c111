// Paths, shakes and punches: the curves a tween can follow instead of a straight line.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/scene/Objects.h"
#include "engine/tween/PathCurve.h"
#include "engine/tween/ShakeCurve.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "tests/support/TestRuntime.h"

namespace engine::testing {
namespace {

class CurveTweensTest : public ::testing::Test {
 protected:
  Transform& MakeObject() { return GameObject::Create("Thing")->transform(); }
  TestRuntime test;
};

// The ratio of the longest to the shortest of 1,000 equal steps of progress along `curve`, and
// how near the walk comes to each of the curve's points.
struct Walk {
  float speedRatio = 0.0f;
  std::vector<float> nearest;
};
// Samples the curve at 1,001 evenly spaced progress values. The curve has to move in every step:
// one that stays put would divide zero by zero at the end.
Walk WalkAlong(const PathCurve& curve) {
  Walk walk;
  // Starts far above any distance in these tests, so the first sample replaces it.
  walk.nearest.assign(curve.points().size(), 1e9f);
  float shortest = 1e9f;
  float longest = 0.0f;
  Vector3 previous = curve.PointAt(0.0f);
  for (int i = 1; i <= 1000; ++i) {
    const Vector3 at = curve.PointAt(float(i) / 1000.0f);
    for (size_t p = 0; p < walk.nearest.size(); ++p) {
      walk.nearest[p] = std::min(walk.nearest[p], Vector3::Distance(at, curve.points()[p]));
    }
    shortest = std::min(shortest, Vector3::Distance(at, previous));
    longest = std::max(longest, Vector3::Distance(at, previous));
    previous = at;
  }
  walk.speedRatio = longest / shortest;
  return walk;
}

TEST(PathCurveTest, PassesThroughEveryPointAtAnEvenSpeed) {
  const std::vector<Vector3> points{{0, 0, 0}, {2, 2, 0}, {2, 2, 0}, {4, 0, 1}, {6, 2, 0}};
  const PathCurve coarse(points, 10);
  const PathCurve fine(points, 100);
  ASSERT_EQ(coarse.points().size(), 4u);  // the repeated point is dropped
  EXPECT_EQ(coarse.PointAt(0.0f), points.front());
  EXPECT_EQ(coarse.PointAt(1.0f), points.back());
  // The straight line between the ends is about 6.3 long; a curve through the points off that line
  // has to be longer.
  EXPECT_GT(coarse.length(), Vector3::Distance(points.front(), points.back()));
  const Walk coarseWalk = WalkAlong(coarse);
  for (float distance : coarseWalk.nearest) EXPECT_LT(distance, 0.01f);
  // The resolution buys evenness: the speed varies within a measured sample, not across them.
  EXPECT_LT(coarseWalk.speedRatio, 1.3f);
  // Ten times the samples must bring the longest step within 3 percent of the shortest.
  EXPECT_LT(WalkAlong(fine).speedRatio, 1.03f);
}

TEST(PathCurveTest, DegenerateCurvesStayPut) {
  // With no points there is nothing to stand on, so the result is the origin. Two equal points
  // collapse into one, and the curve stays there.
  EXPECT_EQ(PathCurve({}, 10).PointAt(0.5f), Vector3::zero());
  EXPECT_EQ(PathCurve({{1, 2, 3}, {1, 2, 3}}, 10).PointAt(0.5f), Vector3(1, 2, 3));
}

TEST_F(CurveTweensTest, APathStartsWhereTheObjectIsAndEndsOnTheLastPoint) {
  Transform& thing = MakeObject();
  // The object's own position becomes the start of the path; the waypoints list only what follows.
  thing.SetPosition(Vector3(-1, 0, 0));
  const std::vector<Vector3> waypoints{{1, 2, 0}, {3, 0, 0}};
  // Linear easing spreads the path evenly over the 100 frames. Its chords add up to about 5.7
  // units, so a frame moves roughly 0.06 and some frame comes within about half of that of the
  // middle point, below the 0.05 allowed.
  Tween::Path(thing, waypoints, 1.0f).SetEase(Ease::Linear);
  float nearestMiddle = 1e9f;
  float highest = -1e9f;
  for (int frame = 0; frame < 100; ++frame) {
    test.Step(0.01f);
    nearestMiddle = std::min(nearestMiddle, Vector3::Distance(thing.position(), waypoints[0]));
    highest = std::max(highest, thing.position().y);
  }
  EXPECT_LT(nearestMiddle, 0.05f);
  EXPECT_GT(highest, 1.95f);
  EXPECT_EQ(thing.position(), waypoints[1]);
}

TEST_F(CurveTweensTest, APlanarPathKeepsTheObjectsDepth) {
  Transform& thing = MakeObject();
  thing.SetPosition(Vector3(0, 0, 5));
  // The waypoints' own depths, 0 and 9, must be ignored: the object stays at 5 midway and at the
  // end.
  Tween::Path(thing, {{1, 1, 0}, {2, 0, 9}}, 0.5f, PathMode::Planar2D);
  test.StepSeconds(0.25);
  EXPECT_FLOAT_EQ(thing.position().z, 5.0f);
  test.StepSeconds(0.5);
  EXPECT_EQ(thing.position(), Vector3(2, 0, 5));
}

// One kind of shake or punch, with a reader for the property it moves, so that a single test body
// serves position, rotation and scale.
struct WobbleCase {
  const char* name;
  TweenHandle (*start)(Transform& thing);
  Vector3 (*read)(const Transform& thing);
  int movingAxes;  // how many axes move during the wobble
};
void PrintTo(const WobbleCase& c, std::ostream* out) { *out << c.name; }

class WobbleTest : public CurveTweensTest, public ::testing::WithParamInterface<WobbleCase> {};

TEST_P(WobbleTest, MovesAroundTheStartAndEndsOnIt) {
  Transform& thing = MakeObject();
  // None of the three properties starts at its default, so a wobble that ended on the default
  // instead of the start would fail.
  thing.SetLocalPosition(Vector3(1, 2, 0));
  thing.SetLocalEulerAngles(Vector3(0, 0, 30));
  thing.SetLocalScale(Vector3(2, 2, 1));
  // Read before the wobble begins, as the reference for every offset and for the final check.
  const Vector3 start = GetParam().read(thing);
  bool completed = false;
  GetParam().start(thing).OnComplete([&completed] { completed = true; });
  Vector3 largest;
  // 30 frames of 0.02 make 0.6 seconds. The longest cases take 0.5, including the looping one with
  // two rounds of 0.25.
  for (int frame = 0; frame < 30; ++frame) {
    test.Step(0.02f);
    const Vector3 offset = GetParam().read(thing) - start;
    // Keeps the largest offset per axis over the whole run, since a single frame may catch an axis
    // near zero.
    for (int axis = 0; axis < 3; ++axis) largest[axis] = std::max(largest[axis], std::abs(offset[axis]));
  }
  EXPECT_TRUE(completed);
  // Exact equality: the end must restore the start value, leaving no rounding residue behind.
  EXPECT_EQ(GetParam().read(thing), start);
  int moving = 0;
  // The threshold keeps rounding noise, such as from converting angles, from counting as movement.
  for (int axis = 0; axis < 3; ++axis) moving += largest[axis] > 1e-3f ? 1 : 0;
  EXPECT_EQ(moving, GetParam().movingAxes);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WobbleTest,
    ::testing::Values(
        WobbleCase{"ShakePosition",
                   [](Transform& t) { return Tween::ShakePosition(t, 0.5f, Vector3(0.5f, 0.5f, 0), 10, 90); },
                   [](const Transform& t) { return t.localPosition(); }, 2},
        WobbleCase{"ShakeRotationAboutZ",
                   [](Transform& t) {
                     return Tween::ShakeRotation(t, 0.4f, Vector3(0, 0, 10), 6, 90).SetEase(Ease::InOutSine);
                   },
                   [](const Transform& t) { return t.localEulerAngles(); }, 1},
        WobbleCase{"ShakeScaleLooping",
                   [](Transform& t) {
                     return Tween::ShakeScale(t, 0.25f, Vector3(0.1f, 0.1f, 0.1f), 8, 90).SetLoops(2);
                   },
                   [](const Transform& t) { return t.localScale(); }, 3},
        WobbleCase{"PunchPosition",
                   [](Transform& t) { return Tween::PunchPosition(t, Vector3(15, 0, 0), 0.3f, 8, 0.3f); },
                   [](const Transform& t) { return t.localPosition(); }, 1},
        WobbleCase{"PunchScale",
                   [](Transform& t) { return Tween::PunchScale(t, Vector3(0.2f, 0.2f, 0.2f), 0.4f, 4, 0.6f); },
                   [](const Transform& t) { return t.localScale(); }, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShakeCurveTest, AFadingShakeShrinksAndNeverExceedsItsStrength) {
  // A fixed seed makes the random offsets the same on every run.
  RandomSource random(7);
  const Vector3 strength(0.5f, 0.25f, 0.0f);
  const ShakeCurve shake = ShakeCurve::Shake(10, strength, 90.0f, true, random);
  ASSERT_EQ(shake.offsets().size(), 10u);
  EXPECT_EQ(shake.offsets().back(), Vector3::zero());
  // Above the first limit of 1, so the first comparison passes.
  float previousLimit = 2.0f;
  // Leaves out the last offset, which was checked above to be exactly zero.
  for (size_t i = 0; i + 1 < shake.offsets().size(); ++i) {
    const Vector3& offset = shake.offsets()[i];
    EXPECT_LE(std::abs(offset.x), strength.x + 1e-6f);
    EXPECT_LE(std::abs(offset.y), strength.y + 1e-6f);
    EXPECT_EQ(offset.z, 0.0f);
    // With 10 offsets the limit falls from 1 at step 0 to 1/9 at step 8.
    const float limit = 1.0f - float(i) / 9.0f;  // the fade of step i
    // Dividing each axis by its strength turns the ellipse of allowed offsets into a circle, whose
    // radius is the limit. The z axis stays out, as its strength of 0 would divide by zero.
    EXPECT_LE(offset.x * offset.x / (strength.x * strength.x) + offset.y * offset.y / (strength.y * strength.y),
              limit * limit + 1e-5f);
    EXPECT_LT(limit, previousLimit);
    previousLimit = limit;
  }
}

TEST(ShakeCurveTest, APunchSwingsForthThenBackByItsElasticity) {
  const ShakeCurve punch = ShakeCurve::Punch(4, Vector3(10, 0, 0), 0.5f);
  ASSERT_EQ(punch.offsets().size(), 4u);
  EXPECT_NEAR(punch.offsets()[0].x, 10.0f, 1e-5f);
  // Swings fade by 1, 2/3, 1/3 and 0, and only the backward one is also scaled by the elasticity:
  // -10 * 0.5 * 2/3 is about -3.33. The forward swing after it is 10 * 1/3, about 3.33.
  EXPECT_NEAR(punch.offsets()[1].x, -10.0f * 0.5f * (2.0f / 3.0f), 1e-5f);
  EXPECT_NEAR(punch.offsets()[2].x, 10.0f / 3.0f, 1e-5f);
  EXPECT_EQ(punch.offsets()[3], Vector3::zero());
  EXPECT_EQ(punch.OffsetAt(0.0f), Vector3::zero());
  // The curve starts from zero and each of the four offsets takes a quarter of the progress, so
  // 0.125 lies midway between 0 and 10.
  EXPECT_NEAR(punch.OffsetAt(0.125f).x, 5.0f, 1e-5f);  // half way to the first swing
}

}  // namespace
}  // namespace engine::testing
