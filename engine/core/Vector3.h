#pragma once
// Vector3: a 3D point or direction in world units. Left-handed: x right, y up, z forward (into
// the screen). == is approximate: two vectors are equal when they are closer than 1e-5.
// A Vector2 converts implicitly (z = 0), so Vector3 + Vector2 is a Vector3.
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"

namespace engine {

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x, float y) : x(x), y(y) {}
  constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
  constexpr Vector3(const Vector2& v) : x(v.x), y(v.y) {}  // NOLINT: implicit on purpose

  static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

  // 0 is x, 1 is y, 2 is z. Another index logs an error and refers to x.
  float& operator[](int index) {
    switch (index) {
      case 0: return x;
      case 1: return y;
      case 2: return z;
      default: return BadIndex(index);
    }
  }
  float operator[](int index) const { return const_cast<Vector3&>(*this)[index]; }

  float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // The unit vector in this direction, or zero for a vector shorter than 1e-5.
  Vector3 normalized() const {
    const float length = magnitude();
    return length > 1e-5f ? Vector3(x / length, y / length, z / length) : zero();
  }
  void Normalize() { *this = normalized(); }

  Vector3& operator+=(const Vector3& v) { x += v.x; y += v.y; z += v.z; return *this; }
  Vector3& operator-=(const Vector3& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
  Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }

  static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Left-handed: Cross(right, up) is forward.
  static Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(const Vector3& a, const Vector3& b) {
    return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).magnitude();
  }
  // t is clamped to [0, 1].
  static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  // Steps by at most maxDistanceDelta and never overshoots.
  static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 offset(target.x - current.x, target.y - current.y, target.z - current.z);
    const float sqrDistance = offset.sqrMagnitude();
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
      return target;
    }
    const float step = maxDistanceDelta / std::sqrt(sqrDistance);
    return {current.x + offset.x * step, current.y + offset.y * step, current.z + offset.z * step};
  }
  // Unsigned angle between the two directions in degrees, [0, 180]; 0 when either is zero.
  static float Angle(const Vector3& from, const Vector3& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  }
  // Angle with the sign of the turn about axis: positive where a positive rotation about axis
  // would turn from towards to (about forward that is counter-clockwise on screen, x towards y).
  // A turn in a plane containing axis counts as positive.
  static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
  }
  static Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    const float sqrLength = v.sqrMagnitude();
    if (sqrLength <= maxLength * maxLength) return v;
    const float scale = maxLength / std::sqrt(sqrLength);
    return {v.x * scale, v.y * scale, v.z * scale};
  }
  static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vector3 Min(const Vector3& a, const Vector3& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static Vector3 Max(const Vector3& a, const Vector3& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  // The part of v along onNormal (any length); zero when onNormal is zero.
  static Vector3 Project(const Vector3& v, const Vector3& onNormal) {
    const float sqrLength = Dot(onNormal, onNormal);
    if (sqrLength < Mathf::Epsilon) return zero();
    const float scale = Dot(v, onNormal) / sqrLength;
    return {onNormal.x * scale, onNormal.y * scale, onNormal.z * scale};
  }
  static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    const Vector3 along = Project(v, planeNormal);
    return {v.x - along.x, v.y - along.y, v.z - along.z};
  }
  // inDirection mirrored off the surface with the (unit) normal inNormal.
  static Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal) {
    const float factor = -2.0f * Dot(inNormal, inDirection);
    return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y,
            factor * inNormal.z + inDirection.z};
  }
  // Turns a towards b by the angle between them and blends the lengths linearly; t is clamped.
  static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);

 private:
  float& BadIndex(int index) {
    LogError("Vector3 index " + std::to_string(index) + " is out of range (use 0, 1 or 2)");
    return x;
  }
};

inline Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vector3 operator-(const Vector3& v) { return {-v.x, -v.y, -v.z}; }
inline Vector3 operator*(const Vector3& v, float s) { return {v.x * s, v.y * s, v.z * s}; }
inline Vector3 operator*(float s, const Vector3& v) { return {v.x * s, v.y * s, v.z * s}; }
inline Vector3 operator/(const Vector3& v, float s) { return {v.x / s, v.y / s, v.z / s}; }
inline bool operator==(const Vector3& a, const Vector3& b) { return (a - b).sqrMagnitude() < 1e-10f; }
inline bool operator!=(const Vector3& a, const Vector3& b) { return !(a == b); }

inline Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

inline Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
  t = Mathf::Clamp01(t);
  const float lengthA = a.magnitude();
  const float lengthB = b.magnitude();
  if (lengthA < 1e-5f || lengthB < 1e-5f) return LerpUnclamped(a, b, t);
  const Vector3 from = a / lengthA;
  const Vector3 to = b / lengthB;
  const float cosine = Mathf::Clamp(Dot(from, to), -1.0f, 1.0f);
  // The unit direction at a right angle to `from`, in the plane of the turn.
  Vector3 across = to - from * cosine;
  if (across.sqrMagnitude() < 1e-12f) {
    if (cosine > 0.0f) return LerpUnclamped(a, b, t);
    // Opposite directions: any perpendicular will do; prefer one in the screen plane.
    across = Cross(from, Mathf::Abs(from.z) < 0.99f ? forward() : up());
  }
  across.Normalize();
  const float angle = std::acos(cosine) * t;
  const float length = lengthA + (lengthB - lengthA) * t;
  return (from * std::cos(angle) + across * std::sin(angle)) * length;
}

}  // namespace engine
