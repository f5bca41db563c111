/*
 * Checks quaternion rotations against known angles and directions: conversion to and from Euler
 * angles, composition, construction from directions, interpolation, and comparison. Expected
 * values come from hand-worked axis turns or from a second route to the same rotation. Results are
 * judged by where they send vectors, by the angles they read back, or through SameRotation, rather
 * than component by component. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "tests/engine/core/MathTestSupport.h"

namespace engine {
namespace {

using math_test::Near;
using math_test::SameRotation;

// Flipping the sign of all four components gives the same rotation, because rotating a vector uses
// q twice and the signs cancel. The tests below use it to tell code that compares rotations from
// code that compares components.
Quaternion Negated(const Quaternion& q) { return {-q.x, -q.y, -q.z, -q.w}; }

TEST(QuaternionEuler, ScreenAxisAnglesReadBackAsSet) {
  // Whole turns are taken off exactly, so every angle reads back to float precision.
  const float angles[] = {0.0f,   0.001f,  1.0f,   30.0f,   45.0f,    89.9f,   90.0f,  135.0f,
                          179.99f, 180.0f, 180.01f, 270.0f, 359.0f,   359.99f, -0.001f, -0.005f,
                          -30.0f, -90.0f,  360.0f, 400.0f,  720.5f,   -359.5f, 359.995f};
  for (const float z : angles) {
    const Vector3 euler = Quaternion::Euler(0.0f, 0.0f, z).eulerAngles();
    // Whole turns are dropped before comparing: 400 reads back as 40, which gives a tolerance of
    // 8e-5 on the next line.
    const float expected = Mathf::EulerReadback(z);
    // The tolerance grows with the angle because float spacing does: near 359 neighbouring floats
    // are about 3e-5 apart, so a fixed 2e-6 could not be met there.
    const float tolerance = 2e-6f * Mathf::Max(1.0f, Mathf::Abs(expected));
    EXPECT_NEAR(euler.z, expected, tolerance) << "z " << z;
    EXPECT_NEAR(euler.x, 0.0f, 1e-6f) << "z " << z;
    EXPECT_NEAR(euler.y, 0.0f, 1e-6f) << "z " << z;
  }
}

TEST(QuaternionEuler, ScreenAxisSweepReadsBackInRange) {
  for (float z = -720.0f; z <= 720.0f; z += 7.3f) {
    const float readBack = Quaternion::Euler(0.0f, 0.0f, z).eulerAngles().z;
    // The two bounds are one full turn apart, with the window shifted slightly below zero. By
    // them, -0.005 may stay negative, while 359.995 lies above the top and has to read as -0.005.
    EXPECT_GE(readBack, -0.0057296f) << z;
    EXPECT_LE(readBack, 359.99427f) << z;
    // DeltaAngle ignores whole turns, so z = -712.7 reading back as 7.3 counts as no difference
    // although the numbers are 720 apart.
    EXPECT_NEAR(Mathf::DeltaAngle(z, readBack), 0.0f, 2e-3f) << z;
  }
}

TEST(QuaternionEuler, MixedAnglesRoundTrip) {
  // Many triples name the same rotation, so the angles read back may differ from the ones set: -30
  // about x returns as 330.
  struct Case {
    Vector3 set;
    Vector3 readBack;
  };
  const Case cases[] = {
      {{10, 20, 30}, {10, 20, 30}},
      {{-30, 45, 60}, {330, 45, 60}},
      {{45, -120, 170}, {45, 240, 170}},
      {{80, 300, 359.5f}, {80, 300, 359.5f}},
      {{-89, 10, -10}, {271, 10, 350}},
      // Past the pole: the same rotation in the range x lives in.
      {{120, 0, 0}, {60, 180, 180}},
      {{0, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    const Quaternion q = Quaternion::Euler(c.set);
    EXPECT_TRUE(Near(q.eulerAngles(), c.readBack, 5e-3f)) << c.set.x << ", " << c.set.y << ", " << c.set.z;
    // Converting the angles back guards the table itself: a readBack triple that named another
    // rotation would pass the line above if eulerAngles made the same mistake.
    EXPECT_TRUE(SameRotation(Quaternion::Euler(q.eulerAngles()), q));
  }
}

TEST(QuaternionEuler, AtThePoleTheRotationSurvivesAndRollReadsZero) {
  // With x at 90 or -90, the y and z turns share one axis, so just their combination can be
  // recovered. For (90, 30, 40) that is y - z, giving y = -10 (or 350) with z = 0; for (-90, 200,
  // 15) it is y + z = 215.
  for (const Vector3 set : {Vector3(90, 30, 40), Vector3(-90, 200, 15), Vector3(90, 0, 0)}) {
    const Quaternion q = Quaternion::Euler(set);
    const Vector3 euler = q.eulerAngles();
    EXPECT_TRUE(SameRotation(Quaternion::Euler(euler), q)) << set.x << ", " << set.y << ", " << set.z;
    // Compared as an angle difference, so a roll just under 360 also counts as zero.
    EXPECT_NEAR(Mathf::DeltaAngle(euler.z, 0.0f), 0.0f, 1e-2f) << set.x << ", " << set.y << ", " << set.z;
  }
}

TEST(QuaternionEuler, AxesTurnTheWayTheConventionSays) {
  struct Case {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
  };
  const Case cases[] = {
      {{0, 0, 90}, Vector3::right(), Vector3::up()},
      {{0, 90, 0}, Vector3::forward(), Vector3::right()},
      {{90, 0, 0}, Vector3::forward(), Vector3::down()},
      {{90, 0, 0}, Vector3::up(), Vector3::forward()},
      // z first, then x, then y: right -> up (z) -> forward (x) -> right (y).
      {{90, 90, 90}, Vector3::right(), Vector3::right()},
      {{0, 90, 90}, Vector3::right(), Vector3::up()},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected, 1e-5f))
        << c.euler.x << ", " << c.euler.y << ", " << c.euler.z;
  }
  // The rightmost factor acts first, so this is z, then x, then y. Three unequal angles make a
  // swapped order or a flipped sign show up as a different rotation.
  const Quaternion composed = Quaternion::AngleAxis(-40, Vector3::up()) * Quaternion::AngleAxis(25, Vector3::right()) *
                              Quaternion::AngleAxis(70, Vector3::forward());
  EXPECT_TRUE(SameRotation(Quaternion::Euler(25, -40, 70), composed));
}

TEST(QuaternionCompose, ProductAppliesTheRightFactorFirst) {
  const Quaternion aboutUp = Quaternion::AngleAxis(90, Vector3::up());
  const Quaternion aboutForward = Quaternion::AngleAxis(90, Vector3::forward());
  // right -> up by the forward turn, which the up turn leaves alone.
  EXPECT_TRUE(Near((aboutUp * aboutForward) * Vector3::right(), Vector3::up(), 1e-5f));
  // right -> back by the up turn, which the forward turn leaves alone.
  EXPECT_TRUE(Near((aboutForward * aboutUp) * Vector3::right(), Vector3::back(), 1e-5f));
  // A vector off the axes with unequal components exposes swapped or negated components that an
  // axis vector could hide.
  const Vector3 v(0.3f, -2, 5);
  EXPECT_TRUE(Near((aboutUp * aboutForward) * v, aboutUp * (aboutForward * v), 1e-5f));
}

TEST(QuaternionCompose, InverseUndoesTheRotation) {
  const Quaternion q = Quaternion::Euler(12, 250, -33);
  const Vector3 v(1, 2, 3);
  EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v, 1e-5f));
  EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity()));
  // A rotation keeps length; this would fail if the product also scaled the vector, as it can with
  // a quaternion that is not of unit length.
  EXPECT_NEAR((q * v).magnitude(), v.magnitude(), 1e-5f);
}

TEST(QuaternionConstruct, FromToRotationMapsDirections) {
  struct Case {
    Vector3 from, to;
  };
  // Besides ordinary pairs, the table holds opposite directions, whose cross product is zero and
  // gives no turning axis, and parallel vectors of different length, which need no turn.
  const Case cases[] = {
      {Vector3::right(), Vector3::up()},  {Vector3(1, 2, 3), Vector3(-3, 0.5f, 1)},
      {Vector3::up(), Vector3::down()},   {Vector3::forward(), Vector3::back()},
      {Vector3(2, 0, 0), Vector3(5, 0, 0)},
  };
  for (const Case& c : cases) {
    // Both sides are normalized because the rotation maps direction, not length: (2, 0, 0) to (5,
    // 0, 0) must leave right where it is.
    EXPECT_TRUE(Near(Quaternion::FromToRotation(c.from, c.to) * c.from.normalized(), c.to.normalized(), 1e-5f))
        << c.from.x << ", " << c.from.y << ", " << c.from.z;
  }
  // A flip within the screen plane turns about forward, so it stays in the plane.
  EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::up(), Vector3::down()) * Vector3::right(), Vector3::left(), 1e-5f));
  // A zero vector has no direction to turn from, so the result is no rotation.
  EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity()));
}

TEST(QuaternionConstruct, LookRotationFacesForwardWithUpKeptUp) {
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward()), Quaternion::identity()));
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0)));
  // The directions include a half turn and one almost straight down, where little of the up vector
  // is left to fix the roll.
  for (const Vector3 direction : {Vector3(1, 2, 3), Vector3(-4, 0.1f, -1), Vector3::back(), Vector3(0, -1, 0.01f)}) {
    const Quaternion q = Quaternion::LookRotation(direction, Vector3::up());
    EXPECT_TRUE(Near(q * Vector3::forward(), direction.normalized(), 1e-5f));
    const Vector3 up = q * Vector3::up();
    // Together these three checks pin the roll: up is perpendicular to the view, not flipped below
    // the horizon, and right stays level.
    EXPECT_NEAR(Vector3::Dot(up, direction), 0.0f, 1e-5f);
    EXPECT_GE(Vector3::Dot(up, Vector3::up()), 0.0f);
    EXPECT_NEAR(Vector3::Dot(q * Vector3::right(), Vector3::up()), 0.0f, 1e-5f);
  }
  // Just the facing is asserted here; the roll about it is left open.
  EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up(), 1e-5f));
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity()));
}

TEST(QuaternionInterpolate, SlerpTakesTheShortWay) {
  const Quaternion quarter = Quaternion::Euler(0, 0, 90);
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity(), quarter, 0.5f), Quaternion::Euler(0, 0, 45)));
  // Without a sign correction, the path to the negated quarter turn would be the 270 degree one,
  // and its middle would be -135 instead of 45.
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity(), Negated(quarter), 0.5f), Quaternion::Euler(0, 0, 45)));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity(), quarter, 1.5f), quarter));
  // Unclamped, 1.5 carries on past the target: 1.5 * 90 = 135. The clamped call above stops at 90.
  EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(Quaternion::identity(), quarter, 1.5f), Quaternion::Euler(0, 0, 135)));
  // At the midpoint, normalized linear and spherical interpolation agree by symmetry; at other
  // fractions, such as 0.25, they would differ slightly.
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(Quaternion::identity(), quarter, 0.5f), Quaternion::Euler(0, 0, 45)));
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(Quaternion::identity(), quarter, -1.0f), Quaternion::identity()));
  // The usual slerp weights divide by the sine of the angle between the inputs, which is almost
  // zero here, so this guards precision for tiny turns.
  const Quaternion near = Quaternion::Euler(0, 0, 0.01f);
  EXPECT_NEAR(Quaternion::Slerp(Quaternion::identity(), near, 0.5f).eulerAngles().z, 0.005f, 1e-6f);
}

TEST(QuaternionInterpolate, RotateTowardsStepsByDegrees) {
  const Quaternion target = Quaternion::Euler(0, 0, 90);
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::identity(), target, 30), Quaternion::Euler(0, 0, 30)));
  // A step larger than the 90 degrees remaining stops at the target instead of overshooting.
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::identity(), target, 200), target));
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), target), 90.0f, 1e-3f);
  // The angle must not depend on the sign of the quaternion, or this would come out as 270.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Negated(target)), 90.0f, 1e-3f);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 190, 0)), 180.0f, 1e-3f);
}

TEST(QuaternionCompare, EqualityIsApproximateAndSignSensitive) {
  const Quaternion q = Quaternion::Euler(10, 20, 30);
  EXPECT_TRUE(q == Quaternion::Euler(10, 20, 30.001f));
  // This and the next line bracket the tolerance: 0.05 degrees counts as equal, 1 degree does not.
  EXPECT_TRUE(Quaternion::Euler(0, 0, 0.05f) == Quaternion::identity());
  EXPECT_TRUE(Quaternion::Euler(0, 0, 1) != Quaternion::identity());
  // Both sides are the same rotation, yet they compare unequal; code that asks whether two
  // rotations match cannot rely on this operator alone.
  EXPECT_TRUE(q != Negated(q));
  // Neither a zero quaternion nor a zero axis defines a rotation; both fall back to identity
  // rather than dividing by a zero length.
  EXPECT_TRUE(SameRotation(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity()));
  EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity()));
}

}  // namespace
}  // namespace engine
