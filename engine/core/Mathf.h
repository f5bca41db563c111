#pragma once
// Mathf: the scalar helpers game code expects of the platform. Angles are degrees unless a
// name says radians (Sin, Cos, Tan and the inverse functions work in radians).
//
// Min, Max, Abs and Clamp have float and int overloads; a call mixing the two (Max(0, speed))
// is ambiguous and does not compile: write the literal as a float (Max(0.0f, speed)).
#include <cmath>
#include <limits>

namespace engine {

struct Mathf {
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  // The smallest positive float (a denormal), as Approximately uses it.
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

  static float Abs(float value) { return std::fabs(value); }
  static int Abs(int value) { return value < 0 ? -value : value; }
  static float Min(float a, float b) { return a < b ? a : b; }
  static int Min(int a, int b) { return a < b ? a : b; }
  static float Max(float a, float b) { return a > b ? a : b; }
  static int Max(int a, int b) { return a > b ? a : b; }
  // 1 for zero and positive values, -1 for negative ones.
  static float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

  static float Sqrt(float value) { return std::sqrt(value); }
  static float Pow(float value, float power) { return std::pow(value, power); }
  static float Exp(float power) { return std::exp(power); }
  static float Log(float value) { return std::log(value); }
  static float Log(float value, float base) { return std::log(value) / std::log(base); }
  static float Sin(float radians) { return std::sin(radians); }
  static float Cos(float radians) { return std::cos(radians); }
  static float Tan(float radians) { return std::tan(radians); }
  static float Asin(float value) { return std::asin(value); }
  static float Acos(float value) { return std::acos(value); }
  static float Atan(float value) { return std::atan(value); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }

  static float Floor(float value) { return std::floor(value); }
  static float Ceil(float value) { return std::ceil(value); }
  // Halves go to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> 0).
  static float Round(float value);
  // The int conversions saturate at the int range; NaN gives 0.
  static int FloorToInt(float value);
  static int CeilToInt(float value);
  static int RoundToInt(float value);

  static float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
  }
  static int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
  static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

  // t is clamped to [0, 1].
  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
  static float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
  }
  // Lerp along the shorter way round; the result is not reduced to [0, 360).
  static float LerpAngle(float a, float b, float t);
  // Steps by at most maxDelta (a negative maxDelta moves away) and never overshoots.
  static float MoveTowards(float current, float target, float maxDelta);
  static float MoveTowardsAngle(float current, float target, float maxDelta);
  // The shortest signed turn from current to target, in (-180, 180].
  static float DeltaAngle(float current, float target);
  // t wrapped into [0, length].
  static float Repeat(float t, float length);
  // t bouncing between 0 and length.
  static float PingPong(float t, float length);
  // Hermite ease between from and to; t is clamped.
  static float SmoothStep(float from, float to, float t);
  // A critically damped spring towards target. currentVelocity is state the caller keeps between
  // calls (units per second). deltaTime is passed in (usually Time().deltaTime()) because math
  // does not know the clock; a step of zero or less returns current unchanged.
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                          float maxSpeed, float deltaTime);

  // True when a and b differ by less than a millionth of the larger magnitude (or by a few
  // denormals near zero).
  static bool Approximately(float a, float b);

  // How a stored rotation angle reads back: reduced to [0, 360), except that an angle within
  // 0.0057 degrees short of a full turn reads as the small negative angle it nearly is. The
  // result lies between -0.0057296 and 359.99427.
  static float EulerReadback(float degrees);
};

}  // namespace engine
