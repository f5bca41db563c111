/*
 * Both helpers return an AssertionResult, so a test wraps them in EXPECT_TRUE and a failure prints
 * actual and expected components. Near bounds the length of the difference vector, not each
 * component on its own, and the bound is inclusive.
 */
#pragma once
// Tolerant comparisons for the math tests.
#include <gtest/gtest.h>

#include "engine/core/Math.h"

namespace engine::math_test {

inline ::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  if ((actual - expected).magnitude() <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z
                                       << ") is not within " << tolerance << " of (" << expected.x << ", "
                                       << expected.y << ", " << expected.z << ")";
}

// Same rotation: q and -q count as equal.
inline ::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                               float tolerance = 1e-5f) {
  // Unit q and -q give dots of 1 and -1, hence Abs. The dot is the cosine of half the angle
  // between the rotations, so 1e-5 admits about 0.5 degrees.
  if (1.0f - Mathf::Abs(Quaternion::Dot(actual.normalized(), expected.normalized())) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ", "
                                       << actual.w << ") is not the rotation (" << expected.x << ", "
                                       << expected.y << ", " << expected.z << ", " << expected.w << ")";
}

}  // namespace engine::math_test
