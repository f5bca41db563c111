/*
 * Builds, combines, reads and inverts 4x4 float transforms, returning new matrices by value and
 * sharing no state between calls. TRS starts from Rotate and edits its columns, while Translate
 * and Scale are TRS calls with neutral values for the other parts, so these builders leave a
 * bottom row of 0, 0, 0, 1. The determinant and the inverse both go through ComputeMinors, which
 * works in double; rounding to float comes last. Row and column accessors pass IsValidIndex first,
 * because m and operator() are indexed without a check.
 */
#include "engine/core/Matrix4x4.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// The 2x2 minors of the top two rows (top) and the bottom two rows (bottom) that both the
// determinant and the inverse are built from (Laplace expansion by complementary minors).
struct Minors {
  double top[6];
  double bottom[6];
  double determinant;
};

// Both arrays take the column pairs in the order 01, 02, 03, 12, 13, 23, so the complement of
// top[i] is bottom[5 - i]; inverse() depends on this order too. Elements are widened before
// multiplying because the product of two floats is exact in double, which limits the loss when
// nearly equal products are subtracted.
Minors ComputeMinors(const Matrix4x4& a) {
  auto e = [&a](int row, int column) { return static_cast<double>(a(row, column)); };
  Minors minors;
  double* s = minors.top;
  double* c = minors.bottom;
  s[0] = e(0, 0) * e(1, 1) - e(1, 0) * e(0, 1);
  s[1] = e(0, 0) * e(1, 2) - e(1, 0) * e(0, 2);
  s[2] = e(0, 0) * e(1, 3) - e(1, 0) * e(0, 3);
  s[3] = e(0, 1) * e(1, 2) - e(1, 1) * e(0, 2);
  s[4] = e(0, 1) * e(1, 3) - e(1, 1) * e(0, 3);
  s[5] = e(0, 2) * e(1, 3) - e(1, 2) * e(0, 3);
  c[0] = e(2, 0) * e(3, 1) - e(3, 0) * e(2, 1);
  c[1] = e(2, 0) * e(3, 2) - e(3, 0) * e(2, 2);
  c[2] = e(2, 0) * e(3, 3) - e(3, 0) * e(2, 3);
  c[3] = e(2, 1) * e(3, 2) - e(3, 1) * e(2, 2);
  c[4] = e(2, 1) * e(3, 3) - e(3, 1) * e(2, 3);
  c[5] = e(2, 2) * e(3, 3) - e(3, 2) * e(2, 3);
  // The sign follows the column pair: 02 and 13 count negative. For the identity only s[0] and
  // c[5] are 1, which gives 1.
  minors.determinant = s[0] * c[5] - s[1] * c[4] + s[2] * c[3] + s[3] * c[2] - s[4] * c[1] + s[5] * c[0];
  return minors;
}

bool IsValidIndex(int index, const char* what) {
  if (index >= 0 && index < 4) return true;
  LogError(std::string("Matrix4x4 ") + what + " index " + std::to_string(index) +
           " is out of range (use 0 to 3)");
  return false;
}

}  // namespace

Matrix4x4 Matrix4x4::identity() {
  Matrix4x4 result;
  for (int i = 0; i < 4; ++i) result(i, i) = 1.0f;
  return result;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
  Matrix4x4 result = Rotate(rotation);
  // Scaling whole columns forms R * S, so scale acts along the axes before they are rotated.
  // Translation is written afterwards and stays unscaled: with no rotation, scale.x = 2 and
  // position.x = 5, a point at x = 1 lands at 2 * 1 + 5 = 7.
  for (int row = 0; row < 3; ++row) {
    result(row, 0) *= scale.x;
    result(row, 1) *= scale.y;
    result(row, 2) *= scale.z;
  }
  result(0, 3) = position.x;
  result(1, 3) = position.y;
  result(2, 3) = position.z;
  return result;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& offset) {
  return TRS(offset, Quaternion::identity(), Vector3::one());
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation) {
  // The formulas below give a pure rotation only for a unit quaternion; a near-zero one normalizes
  // to identity. For 90 degrees about z, zz and wz are both 0.5, so column 0 becomes (0, 1, 0):
  // right turns to up.
  const Quaternion q = rotation.normalized();
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  Matrix4x4 result;
  result(0, 0) = 1.0f - 2.0f * (yy + zz);
  result(0, 1) = 2.0f * (xy - wz);
  result(0, 2) = 2.0f * (xz + wy);
  result(1, 0) = 2.0f * (xy + wz);
  result(1, 1) = 1.0f - 2.0f * (xx + zz);
  result(1, 2) = 2.0f * (yz - wx);
  result(2, 0) = 2.0f * (xz - wy);
  result(2, 1) = 2.0f * (yz + wx);
  result(2, 2) = 1.0f - 2.0f * (xx + yy);
  result(3, 3) = 1.0f;
  return result;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& scale) {
  return TRS(Vector3::zero(), Quaternion::identity(), scale);
}

Vector4 Matrix4x4::GetColumn(int index) const {
  if (!IsValidIndex(index, "column")) return Vector4::zero();
  return {m[index * 4], m[index * 4 + 1], m[index * 4 + 2], m[index * 4 + 3]};
}

Vector4 Matrix4x4::GetRow(int index) const {
  if (!IsValidIndex(index, "row")) return Vector4::zero();
  // Neighbours in a row lie four floats apart in column-major storage, so row 1 reads m[1], m[5],
  // m[9] and m[13].
  return {m[index], m[4 + index], m[8 + index], m[12 + index]};
}

void Matrix4x4::SetColumn(int index, const Vector4& column) {
  if (!IsValidIndex(index, "column")) return;
  for (int row = 0; row < 4; ++row) (*this)(row, index) = column[row];
}

void Matrix4x4::SetRow(int index, const Vector4& row) {
  if (!IsValidIndex(index, "row")) return;
  for (int column = 0; column < 4; ++column) (*this)(index, column) = row[column];
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& point) const {
  // With a bottom row of 0, 0, 0, 1 the resulting w is 1 and the division changes nothing, so this
  // then agrees with MultiplyPoint3x4.
  const Vector4 result = *this * Vector4(point, 1.0f);
  const float inverseW = 1.0f / result.w;
  return {result.x * inverseW, result.y * inverseW, result.z * inverseW};
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& point) const {
  const Matrix4x4& a = *this;
  return {a(0, 0) * point.x + a(0, 1) * point.y + a(0, 2) * point.z + a(0, 3),
          a(1, 0) * point.x + a(1, 1) * point.y + a(1, 2) * point.z + a(1, 3),
          a(2, 0) * point.x + a(2, 1) * point.y + a(2, 2) * point.z + a(2, 3)};
}

// Uses the upper 3x3 alone, so scale still changes the length and the result is not normalized.
Vector3 Matrix4x4::MultiplyVector(const Vector3& vector) const {
  const Matrix4x4& a = *this;
  return {a(0, 0) * vector.x + a(0, 1) * vector.y + a(0, 2) * vector.z,
          a(1, 0) * vector.x + a(1, 1) * vector.y + a(1, 2) * vector.z,
          a(2, 0) * vector.x + a(2, 1) * vector.y + a(2, 2) * vector.z};
}

// The cast can underflow to 0 for a matrix that inverse() still inverts, since that tests the
// double: a uniform scale of 1e-16 has determinant 1e-48.
float Matrix4x4::determinant() const { return static_cast<float>(ComputeMinors(*this).determinant); }

Matrix4x4 Matrix4x4::inverse() const {
  const Minors minors = ComputeMinors(*this);
  // Exact comparison, with no tolerance: a tiny but nonzero determinant is still inverted.
  // Infinite or NaN elements can make the determinant non-finite and end here as well.
  if (minors.determinant == 0.0 || !std::isfinite(minors.determinant)) return zero();
  const double* s = minors.top;
  const double* c = minors.bottom;
  auto e = [this](int row, int column) { return static_cast<double>((*this)(row, column)); };
  // Cofactors already transposed, so they are copied without swapping indices. The first two
  // columns use the bottom minors, the last two the top ones. For a scale of (2, 1, 1) the
  // determinant is 2 and entry (0, 0) is 1, giving 0.5.
  const double adjugate[4][4] = {
      {e(1, 1) * c[5] - e(1, 2) * c[4] + e(1, 3) * c[3], -e(0, 1) * c[5] + e(0, 2) * c[4] - e(0, 3) * c[3],
       e(3, 1) * s[5] - e(3, 2) * s[4] + e(3, 3) * s[3], -e(2, 1) * s[5] + e(2, 2) * s[4] - e(2, 3) * s[3]},
      {-e(1, 0) * c[5] + e(1, 2) * c[2] - e(1, 3) * c[1], e(0, 0) * c[5] - e(0, 2) * c[2] + e(0, 3) * c[1],
       -e(3, 0) * s[5] + e(3, 2) * s[2] - e(3, 3) * s[1], e(2, 0) * s[5] - e(2, 2) * s[2] + e(2, 3) * s[1]},
      {e(1, 0) * c[4] - e(1, 1) * c[2] + e(1, 3) * c[0], -e(0, 0) * c[4] + e(0, 1) * c[2] - e(0, 3) * c[0],
       e(3, 0) * s[4] - e(3, 1) * s[2] + e(3, 3) * s[0], -e(2, 0) * s[4] + e(2, 1) * s[2] - e(2, 3) * s[0]},
      {-e(1, 0) * c[3] + e(1, 1) * c[1] - e(1, 2) * c[0], e(0, 0) * c[3] - e(0, 1) * c[1] + e(0, 2) * c[0],
       -e(3, 0) * s[3] + e(3, 1) * s[1] - e(3, 2) * s[0], e(2, 0) * s[3] - e(2, 1) * s[1] + e(2, 2) * s[0]},
  };
  const double inverseDeterminant = 1.0 / minors.determinant;
  Matrix4x4 result;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      result(row, column) = static_cast<float>(adjugate[row][column] * inverseDeterminant);
    }
  }
  return result;
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 result;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) result(column, row) = (*this)(row, column);
  }
  return result;
}

// The product is gathered in a separate matrix, so assigning it back to an operand, as in a = a *
// b, is fine.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 result;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, column);
      result(row, column) = sum;
    }
  }
  return result;
}

Vector4 operator*(const Matrix4x4& matrix, const Vector4& v) {
  Vector4 result;
  for (int row = 0; row < 4; ++row) {
    result[row] = matrix(row, 0) * v.x + matrix(row, 1) * v.y + matrix(row, 2) * v.z + matrix(row, 3) * v.w;
  }
  return result;
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  for (int column = 0; column < 4; ++column) {
    if (a.GetColumn(column) != b.GetColumn(column)) return false;
  }
  return true;
}

}  // namespace engine
