/*
 * Checks Matrix4x4 against the quaternion and vector operations it must agree with, and against
 * hand-worked values for layout, product order and projection. Two tests loop over the shared
 * kPoses table, whose scales must all stay non-zero because one of them inverts every matrix; a
 * singular matrix has its own test. NearMatrix compares element by element and reports the first
 * mismatch.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "tests/engine/core/MathTestSupport.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

using testing::LogCapture;
using math_test::Near;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

::testing::AssertionResult NearMatrix(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance) {
  for (int i = 0; i < 16; ++i) {
    if (Mathf::Abs(actual.m[i] - expected.m[i]) > tolerance) {
      return ::testing::AssertionFailure() << "element " << i << " is " << actual.m[i] << ", expected "
                                           << expected.m[i];
    }
  }
  return ::testing::AssertionSuccess();
}

struct Pose {
  Vector3 position;
  Vector3 euler;
  Vector3 scale;
};

const Pose kPoses[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, -2, 3}, {0, 0, 30}, {2, 2, 2}},
    {{-5, 0.5f, 10}, {15, 250, -40}, {0.5f, 3, 1}},
    {{100, 200, -3}, {89, 1, 2}, {-1, 1, 0.25f}},
};

TEST(Matrix4x4Trs, TimesItsInverseIsIdentity) {
  for (const Pose& pose : kPoses) {
    const Matrix4x4 trs = Matrix4x4::TRS(pose.position, Quaternion::Euler(pose.euler), pose.scale);
    EXPECT_TRUE(NearMatrix(trs * trs.inverse(), Matrix4x4::identity(), 1e-4f)) << pose.position.x;
    EXPECT_TRUE(NearMatrix(trs.inverse() * trs, Matrix4x4::identity(), 1e-4f)) << pose.position.x;
  }
}

TEST(Matrix4x4Trs, ScalesThenRotatesThenTranslates) {
  const Vector3 point(0.5f, -1, 2);
  for (const Pose& pose : kPoses) {
    const Quaternion rotation = Quaternion::Euler(pose.euler);
    const Matrix4x4 trs = Matrix4x4::TRS(pose.position, rotation, pose.scale);
    const Vector3 expected = pose.position + rotation * Vector3::Scale(pose.scale, point);
    // A TRS matrix has the bottom row (0, 0, 0, 1), so w is 1 and both point methods agree.
    // MultiplyVector below leaves the translation out.
    EXPECT_TRUE(Near(trs.MultiplyPoint3x4(point), expected, 1e-4f));
    EXPECT_TRUE(Near(trs.MultiplyPoint(point), expected, 1e-4f));
    EXPECT_TRUE(Near(trs.MultiplyVector(point), rotation * Vector3::Scale(pose.scale, point), 1e-4f));
    // Rotation and translation keep volume, so only scale counts: 0.5 * 3 * 1 = 1.5 for the third
    // pose, and -0.25 for the mirrored last one.
    EXPECT_NEAR(trs.determinant(), pose.scale.x * pose.scale.y * pose.scale.z, 1e-4f);
  }
}

TEST(Matrix4x4Product, AppliesTheRightFactorFirst) {
  const Matrix4x4 move = Matrix4x4::Translate(Vector3(10, 0, 0));
  const Matrix4x4 turn = Matrix4x4::Rotate(Quaternion::Euler(0, 0, 90));
  // Right turns to (0, 1, 0) and then moves to (10, 1, 0). In the other order it moves to (11, 0,
  // 0) first and turns to (0, 11, 0).
  EXPECT_TRUE(Near((move * turn).MultiplyPoint3x4(Vector3::right()), Vector3(10, 1, 0), 1e-5f));
  EXPECT_TRUE(Near((turn * move).MultiplyPoint3x4(Vector3::right()), Vector3(0, 11, 0), 1e-5f));
  EXPECT_TRUE(Near(Matrix4x4::Scale(Vector3(2, 3, 4)).MultiplyPoint3x4(Vector3::one()), Vector3(2, 3, 4), 0.0f));
}

TEST(Matrix4x4Layout, IsColumnMajor) {
  const Matrix4x4 move = Matrix4x4::Translate(Vector3(1, 2, 3));
  // Element (row, column) sits at m[row + 4 * column], so the x translation in column 3 is m[12].
  EXPECT_EQ(move.m[12], 1.0f);
  EXPECT_EQ(move(1, 3), 2.0f);
  EXPECT_TRUE(move.GetColumn(3) == Vector4(1, 2, 3, 1));
  EXPECT_TRUE(move.GetRow(0) == Vector4(1, 0, 0, 1));
  EXPECT_TRUE(move.transpose().GetRow(3) == Vector4(1, 2, 3, 1));
  Matrix4x4 edited = Matrix4x4::identity();
  edited.SetRow(2, Vector4(5, 6, 7, 8));
  edited.SetColumn(0, Vector4(9, 9, 9, 9));
  // The column was written last, so its 9 replaces the 5 that SetRow put in the shared cell.
  EXPECT_TRUE(edited.GetRow(2) == Vector4(9, 6, 7, 8));
}

TEST(Matrix4x4Projective, MultiplyPointDividesByW) {
  Matrix4x4 perspective = Matrix4x4::identity();
  perspective.SetRow(3, Vector4(0, 0, 1, 0));  // w = z
  // Here w is 2, so (2, 4, 2) is halved. MultiplyPoint3x4 ignores the bottom row and returns the
  // point unchanged.
  EXPECT_TRUE(Near(perspective.MultiplyPoint(Vector3(2, 4, 2)), Vector3(1, 2, 1), 1e-6f));
  EXPECT_TRUE(Near(perspective.MultiplyPoint3x4(Vector3(2, 4, 2)), Vector3(2, 4, 2), 0.0f));
  Matrix4x4 general = Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(20, 30, 40), Vector3(1, 2, 3));
  // With this bottom row, an inverse that assumed (0, 0, 0, 1) would fail the check.
  general.SetRow(3, Vector4(0.1f, -0.2f, 0.3f, 1.5f));
  EXPECT_TRUE(NearMatrix(general * general.inverse(), Matrix4x4::identity(), 1e-4f));
}

TEST(Matrix4x4Errors, SingularInverseIsZeroAndBadIndicesAreReported) {
  LogCapture log;
  // The zero y scale makes the determinant 0. Asking for the inverse then yields the zero matrix
  // and logs nothing.
  const Matrix4x4 flat = Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::identity(), Vector3(1, 0, 1));
  EXPECT_TRUE(NearMatrix(flat.inverse(), Matrix4x4::zero(), 0.0f));
  EXPECT_TRUE(log.Errors().empty());
  EXPECT_TRUE(flat.GetColumn(4) == Vector4::zero());
  Matrix4x4 copy = flat;
  copy.SetRow(-1, Vector4::one());
  EXPECT_TRUE(copy == flat);
  // ElementsAre also fixes count and order: one error per bad call, the read first. The bad write
  // must leave the matrix unchanged.
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("column index 4"), HasSubstr("row index -1")));
}

}  // namespace
}  // namespace engine
