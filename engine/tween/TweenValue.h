#pragma once
// How each value kind a tween can drive is blended and offset: float, Vector2, Vector3, Color
// (per channel) and Quaternion (spherical; an offset is a turn in the start rotation's own frame).
// Blends are unclamped so that Back and Elastic eases overshoot.
#include "engine/core/Math.h"

namespace engine {

template <class T>
struct TweenValue;

template <>
struct TweenValue<float> {
  static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
  static float Add(float start, float offset) { return start + offset; }
};

template <>
struct TweenValue<Vector2> {
  static Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return Vector2::LerpUnclamped(a, b, t); }
  static Vector2 Add(const Vector2& start, const Vector2& offset) { return start + offset; }
};

template <>
struct TweenValue<Vector3> {
  static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return Vector3::LerpUnclamped(a, b, t); }
  static Vector3 Add(const Vector3& start, const Vector3& offset) { return start + offset; }
};

template <>
struct TweenValue<Color> {
  static Color Lerp(const Color& a, const Color& b, float t) { return Color::LerpUnclamped(a, b, t); }
  static Color Add(const Color& start, const Color& offset) { return start + offset; }
};

template <>
struct TweenValue<Quaternion> {
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return Quaternion::SlerpUnclamped(a, b, t);
  }
  static Quaternion Add(const Quaternion& start, const Quaternion& offset) { return start * offset; }
};

}  // namespace engine
