#pragma once
// Vector2: a 2D point or direction (world units, or pixels for screen positions).
// == is approximate: two vectors are equal when they are closer than 1e-5.
// A Vector2 turns into a Vector3 implicitly (z = 0); the other way is explicit because it drops z.
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"

namespace engine {

struct Vector3;

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x, float y) : x(x), y(y) {}
  explicit Vector2(const Vector3& v);  // defined in Vector3.h

  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }
  static constexpr Vector2 up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 right() { return {1.0f, 0.0f}; }

  // 0 is x, 1 is y. Another index logs an error and refers to x.
  float& operator[](int index) { return index == 1 ? y : (index == 0 ? x : BadIndex(index)); }
  float operator[](int index) const { return const_cast<Vector2&>(*this)[index]; }

  float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // The unit vector in this direction, or zero for a vector shorter than 1e-5.
  Vector2 normalized() const {
    const float length = magnitude();
    return length > 1e-5f ? Vector2(x / length, y / length) : zero();
  }
  void Normalize() { *this = normalized(); }

  Vector2& operator+=(const Vector2& v) { x += v.x; y += v.y; return *this; }
  Vector2& operator-=(const Vector2& v) { x -= v.x; y -= v.y; return *this; }
  Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
  Vector2& operator/=(float s) { x /= s; y /= s; return *this; }

  static float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
  static float Distance(const Vector2& a, const Vector2& b) { return Vector2(a.x - b.x, a.y - b.y).magnitude(); }
  // t is clamped to [0, 1].
  static Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  // Steps by at most maxDistanceDelta and never overshoots.
  static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    const Vector2 offset(target.x - current.x, target.y - current.y);
    const float sqrDistance = offset.sqrMagnitude();
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
      return target;
    }
    const float step = maxDistanceDelta / std::sqrt(sqrDistance);
    return {current.x + offset.x * step, current.y + offset.y * step};
  }
  // Unsigned angle between the two directions in degrees, [0, 180]; 0 when either is zero.
  static float Angle(const Vector2& from, const Vector2& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  }
  // Angle with the sign of the turn: positive counter-clockwise (x towards y).
  static float SignedAngle(const Vector2& from, const Vector2& to) {
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
  }
  static Vector2 ClampMagnitude(const Vector2& v, float maxLength) {
    const float sqrLength = v.sqrMagnitude();
    if (sqrLength <= maxLength * maxLength) return v;
    const float scale = maxLength / std::sqrt(sqrLength);
    return {v.x * scale, v.y * scale};
  }
  static Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
  static Vector2 Min(const Vector2& a, const Vector2& b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
  static Vector2 Max(const Vector2& a, const Vector2& b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
  // Turned a quarter counter-clockwise.
  static Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
  // inDirection mirrored off the surface with the (unit) normal inNormal.
  static Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal) {
    const float factor = -2.0f * Dot(inNormal, inDirection);
    return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y};
  }

 private:
  float& BadIndex(int index) {
    LogError("Vector2 index " + std::to_string(index) + " is out of range (use 0 or 1)");
    return x;
  }
};

inline Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
inline Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
inline Vector2 operator-(const Vector2& v) { return {-v.x, -v.y}; }
inline Vector2 operator*(const Vector2& v, float s) { return {v.x * s, v.y * s}; }
inline Vector2 operator*(float s, const Vector2& v) { return {v.x * s, v.y * s}; }
inline Vector2 operator/(const Vector2& v, float s) { return {v.x / s, v.y / s}; }
inline bool operator==(const Vector2& a, const Vector2& b) { return (a - b).sqrMagnitude() < 1e-10f; }
inline bool operator!=(const Vector2& a, const Vector2& b) { return !(a == b); }

}  // namespace engine
