#pragma once
// Matrix4x4: an affine or projective transform, column-major: m[column * 4 + row], and
// operator()(row, column). Points are columns multiplied on the right (M * p), so A * B applies
// B first. The default matrix is all zeros; identity() is the neutral one.
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace engine {

struct Matrix4x4 {
  float m[16] = {};

  static Matrix4x4 zero() { return {}; }
  static Matrix4x4 identity();
  // Translation, then rotation, then scale as applied to a point: T * R * S.
  static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
  static Matrix4x4 Translate(const Vector3& offset);
  static Matrix4x4 Rotate(const Quaternion& rotation);
  static Matrix4x4 Scale(const Vector3& scale);

  float& operator()(int row, int column) { return m[column * 4 + row]; }
  float operator()(int row, int column) const { return m[column * 4 + row]; }
  // Index 0..3; another index logs an error and gives zero (Set* then does nothing).
  Vector4 GetColumn(int index) const;
  Vector4 GetRow(int index) const;
  void SetColumn(int index, const Vector4& column);
  void SetRow(int index, const Vector4& row);

  // The full projective transform: divides by the resulting w.
  Vector3 MultiplyPoint(const Vector3& point) const;
  // Affine only (ignores the bottom row): the fast path for transforms built by TRS.
  Vector3 MultiplyPoint3x4(const Vector3& point) const;
  // Directions: no translation.
  Vector3 MultiplyVector(const Vector3& vector) const;

  float determinant() const;
  // The zero matrix when this one is singular (a scale of 0 on some axis).
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& matrix, const Vector4& v);
// Approximate, column by column (as Vector4 compares).
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

}  // namespace engine
