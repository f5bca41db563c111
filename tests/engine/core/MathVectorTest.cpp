/*
 * Pins the conventions of Vector2, Vector3 and Vector4: which conversions are implicit, how
 * tolerant equality is, which way angles turn, and what zero-length or out-of-range input gives.
 * Each test builds its own values, so order between tests does not matter. Checks through Near
 * with tolerance 0 demand an exact result, while those through == inherit the operator's own
 * tolerance.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <type_traits>

#include "engine/core/Math.h"
#include "tests/engine/core/MathTestSupport.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

using testing::LogCapture;
using math_test::Near;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

static_assert(std::is_convertible_v<Vector2, Vector3>, "a Vector2 widens implicitly");
static_assert(!std::is_convertible_v<Vector3, Vector2>, "dropping z must be written out");
static_assert(std::is_constructible_v<Vector2, Vector3>);
// Unlike Vector2 to Vector3, this widening has to be written out, so a Vector3 cannot slip into a
// Vector4 parameter unnoticed.
static_assert(!std::is_convertible_v<Vector3, Vector4> && std::is_constructible_v<Vector4, Vector3>);

TEST(MathVector, MixedVector2AndVector3ArithmeticIsVector3) {
  const Vector3 sum = Vector3(1, 2, 3) + Vector2(1, 1);
  EXPECT_EQ(sum.z, 3.0f);
  EXPECT_TRUE(Near(Vector2(1, 1) - Vector3(0, 0, 2), Vector3(1, 1, -2), 0.0f));
  EXPECT_TRUE(Vector3(4, 5, 0) == Vector2(4, 5));
  EXPECT_TRUE(Near(Vector3(Vector2(Vector3(7, 8, 9))), Vector3(7, 8, 0), 0.0f));
}

TEST(MathVector, EqualityIsApproximate) {
  // The pairs bracket the threshold: gaps of 1e-6 to 2e-6 count as equal and 1e-4 does not.
  // Nothing between is pinned.
  EXPECT_TRUE(Vector2(1, 2) == Vector2(1.000001f, 2));
  EXPECT_TRUE(Vector2(1, 2) != Vector2(1.0001f, 2));
  EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000002f));
  EXPECT_TRUE(Vector3(1, 2, 3) != Vector3(1, 2, 3.0001f));
  EXPECT_TRUE(Vector4(1, 2, 3, 4) != Vector4(1, 2, 3, 4.0001f));
}

TEST(MathVector, SignedAngle2DIsPositiveCounterClockwise) {
  struct Case {
    Vector2 from, to;
    float expected;
  };
  // Right to left has no turning side, and the result must be +180, not 0 or -180. A zero vector
  // has no direction and gives 0.
  const Case cases[] = {
      {Vector2::right(), Vector2::up(), 90},   {Vector2::up(), Vector2::right(), -90},
      {Vector2::right(), Vector2(1, -1), -45}, {Vector2(-1, 0), Vector2(0, -1), 90},
      {Vector2::right(), Vector2::left(), 180}, {Vector2::zero(), Vector2::up(), 0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Vector2::SignedAngle(c.from, c.to), c.expected, 1e-3f)
        << "(" << c.from.x << ", " << c.from.y << ") -> (" << c.to.x << ", " << c.to.y << ")";
  }
}

TEST(MathVector, SignedAngle3DFollowsTheAxis) {
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::right(), Vector3::up(), Vector3::forward()), 90.0f, 1e-3f);
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::right(), Vector3::up(), Vector3::back()), -90.0f, 1e-3f);
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f, 1e-3f);
  // The sign agrees with the direction quaternions turn: a turn of a about axis reads back as a.
  const Vector3 axis = Vector3(1, 2, -0.5f).normalized();
  // A turn equals the angle between start and turned only when start is perpendicular to the axis.
  // A part along the axis would stay put and make that angle smaller.
  const Vector3 start = Vector3::ProjectOnPlane(Vector3(3, -1, 2), axis);
  // The values stay short of 180, where both turning directions reach the same vector and rounding
  // would decide the sign.
  for (const float degrees : {-170.0f, -90.0f, -12.5f, 12.5f, 90.0f, 170.0f}) {
    const Vector3 turned = Quaternion::AngleAxis(degrees, axis) * start;
    EXPECT_NEAR(Vector3::SignedAngle(start, turned, axis), degrees, 1e-2f) << degrees;
  }
}

TEST(MathVector, CrossIsLeftHanded) {
  EXPECT_TRUE(Near(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward(), 0.0f));
  EXPECT_TRUE(Near(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right(), 0.0f));
}

TEST(MathVector, AngleAndNormalizedHandleZeroVectors) {
  EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
  EXPECT_NEAR(Vector3::Angle(Vector3(2, 0, 0), Vector3(-5, 0, 0)), 180.0f, 1e-3f);
  // A vector this short becomes zero instead of being scaled up to (1, 0, 0).
  EXPECT_TRUE(Near(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero(), 0.0f));
  EXPECT_TRUE(Near(Vector3(0, 3, 4).normalized(), Vector3(0, 0.6f, 0.8f), 1e-6f));
  Vector2 v(0, -7);
  v.Normalize();
  EXPECT_TRUE(v == Vector2::down());
}

TEST(MathVector, MoveTowardsStopsAtTheTarget) {
  // The distance is 5, so a step of 1 covers a fifth of (3, 4, 0). The step of 6 below overshoots
  // and must land exactly on the target.
  EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::zero(), Vector3(3, 4, 0), 1.0f), Vector3(0.6f, 0.8f, 0), 1e-6f));
  EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::zero(), Vector3(3, 4, 0), 6.0f), Vector3(3, 4, 0), 0.0f));
  EXPECT_TRUE(Vector2::MoveTowards(Vector2(1, 1), Vector2(1, 1), 0.5f) == Vector2(1, 1));
  // A negative step moves away from the target, here 2 units down.
  EXPECT_TRUE(Vector2::MoveTowards(Vector2::zero(), Vector2(0, 10), -2.0f) == Vector2(0, -2));
}

TEST(MathVector, ProjectionsAndReflections) {
  // The second vector need not be unit length: 15 / 25 = 0.6, and 0.6 * (0, 5, 0) is (0, 3, 0).
  // Projecting onto zero gives zero, not the NaN of 0 / 0.
  EXPECT_TRUE(Near(Vector3::Project(Vector3(2, 3, 4), Vector3(0, 5, 0)), Vector3(0, 3, 0)));
  EXPECT_TRUE(Near(Vector3::Project(Vector3(2, 3, 4), Vector3::zero()), Vector3::zero(), 0.0f));
  EXPECT_TRUE(Near(Vector3::ProjectOnPlane(Vector3(2, 3, 4), Vector3::up()), Vector3(2, 0, 4)));
  EXPECT_TRUE(Near(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up()), Vector3(1, 1, 0)));
  EXPECT_TRUE(Vector2::Reflect(Vector2(1, -1), Vector2::up()) == Vector2(1, 1));
  EXPECT_TRUE(Vector2::Perpendicular(Vector2::right()) == Vector2::up());
  EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3(0, 30, 40), 5.0f), Vector3(0, 3, 4)));
  EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3(0, 3, 0), 5.0f), Vector3(0, 3, 0), 0.0f));
}

TEST(MathVector, SlerpTurnsAndBlendsLength) {
  // Length and direction blend separately: 2 and 4 give 3, at 45 degrees. A straight blend would
  // give (1, 2, 0), about 2.24 long.
  const Vector3 half = Vector3::Slerp(Vector3::right() * 2.0f, Vector3::up() * 4.0f, 0.5f);
  EXPECT_NEAR(half.magnitude(), 3.0f, 1e-4f);
  EXPECT_NEAR(Vector3::Angle(half, Vector3(1, 1, 0)), 0.0f, 1e-2f);
  // Opposite directions in the screen plane turn within it.
  const Vector3 flip = Vector3::Slerp(Vector3::right(), Vector3::left(), 0.5f);
  EXPECT_NEAR(flip.magnitude(), 1.0f, 1e-5f);
  EXPECT_NEAR(flip.z, 0.0f, 1e-6f);
  // A factor of 2 is clamped to 1, so the turn stops at the end vector.
  EXPECT_TRUE(Near(Vector3::Slerp(Vector3::right(), Vector3::up(), 2.0f), Vector3::up(), 1e-5f));
}

TEST(MathVector, IndexingReadsComponentsAndReportsBadIndices) {
  LogCapture log;
  Vector3 v(4, 5, 6);
  EXPECT_EQ(v[0] + v[1] + v[2], 15.0f);
  v[2] = 9;
  EXPECT_EQ(v.z, 9.0f);
  const Vector4 w(1, 2, 3, 4);
  EXPECT_EQ(w[3], 4.0f);
  EXPECT_EQ(Vector2(7, 8)[1], 8.0f);
  // Checked before the bad read, so the single error expected below can only come from v[3].
  EXPECT_TRUE(log.Errors().empty());
  EXPECT_EQ(v[3], 4.0f);  // reads x
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Vector3 index 3")));
}

TEST(MathVector, Vector4ConversionsFillWithZero) {
  EXPECT_TRUE(Vector4(Vector3(1, 2, 3)) == Vector4(1, 2, 3, 0));
  EXPECT_TRUE(Vector4(Vector2(1, 2)) == Vector4(1, 2, 0, 0));
  // Narrowing drops w without dividing by it; a perspective divide would give (0.25, 0.5, 0.75).
  EXPECT_TRUE(Near(static_cast<Vector3>(Vector4(1, 2, 3, 4)), Vector3(1, 2, 3), 0.0f));
  EXPECT_TRUE(static_cast<Vector2>(Vector4(1, 2, 3, 4)) == Vector2(1, 2));
}

}  // namespace
}  // namespace engine
