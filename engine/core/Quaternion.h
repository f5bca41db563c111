#pragma once
// Quaternion: a rotation. Angles are degrees; rotations are left-handed (a positive turn about
// forward takes x towards y, counter-clockwise on screen).
//
// Euler angles are applied z first, then x, then y:
//   Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
// eulerAngles() reads each angle back through Mathf::EulerReadback, so a turn about the screen
// axis set as 30 reads 30 and one set as -0.001 reads -0.001.
//
// a * b is the rotation that applies b first, then a. == is approximate (the rotations differ by
// less than about 0.16 degrees) and, as usual for game engines, tells q from -q apart.
#include "engine/core/Mathf.h"
#include "engine/core/Vector3.h"

namespace engine {

struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  // A turn of degrees about axis (any length); identity when axis is zero.
  static Quaternion AngleAxis(float degrees, const Vector3& axis);
  // The shortest turn taking the direction from to the direction to. Between opposite
  // directions the half turn is about the axis closest to forward, so a flip within the screen
  // plane stays in it. Identity when either is zero.
  static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
  // The rotation whose forward is forward and whose up is as close to up as possible. A zero
  // forward gives identity; an up parallel to forward gives the shortest turn onto forward.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up());
  static Quaternion Inverse(const Quaternion& rotation);
  // Spherical interpolation along the shorter way; t is clamped to [0, 1].
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Normalised linear interpolation along the shorter way: cheaper than Slerp, not at constant
  // speed. t is clamped to [0, 1].
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  // Turns from towards to by at most maxDegreesDelta (a negative value turns away).
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
  // The angle in degrees of the turn between two rotations, [0, 180]; 0 below about 0.16.
  static float Angle(const Quaternion& a, const Quaternion& b);
  static float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }

  // Unit length; identity when the quaternion is (nearly) zero.
  Quaternion normalized() const;
  void Normalize() { *this = normalized(); }
  // Degrees: x in [-90, 90] (then read back), y and z read back into [-0.0057, 359.9943].
  Vector3 eulerAngles() const;
};

Quaternion operator*(const Quaternion& a, const Quaternion& b);
Vector3 operator*(const Quaternion& rotation, const Vector3& point);
inline bool operator==(const Quaternion& a, const Quaternion& b) { return Quaternion::Dot(a, b) > 1.0f - 1e-6f; }
inline bool operator!=(const Quaternion& a, const Quaternion& b) { return !(a == b); }

}  // namespace engine
