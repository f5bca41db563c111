#include "engine/core/Mathf.h"

namespace engine {

namespace {

// Casting an out-of-range float to int is undefined; values past the ends stick to them.
int SaturatingToInt(float value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (value < -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

// 0.0001 radians: the margin by which a turn short of 360 degrees reads as negative.
constexpr float kEulerNegativeFlip = -0.0001f * Mathf::Rad2Deg;
constexpr float kEulerPositiveFlip = 360.0f + kEulerNegativeFlip;

}  // namespace

float Mathf::Round(float value) {
  // In double the fractional part is exact, so a tie is recognised as a tie.
  const double floor = std::floor(static_cast<double>(value));
  const double fraction = static_cast<double>(value) - floor;
  if (fraction < 0.5) return static_cast<float>(floor);
  if (fraction > 0.5) return static_cast<float>(floor + 1.0);
  return static_cast<float>(std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0);
}

int Mathf::FloorToInt(float value) { return SaturatingToInt(std::floor(value)); }
int Mathf::CeilToInt(float value) { return SaturatingToInt(std::ceil(value)); }
int Mathf::RoundToInt(float value) { return SaturatingToInt(Round(value)); }

float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Mathf::MoveTowards(float current, float target, float maxDelta) {
  if (Abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float Mathf::Repeat(float t, float length) {
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - Abs(t - length);
}

float Mathf::SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  // The spring is integrated exactly up to a cubic fit of exp(-omega * dt).
  smoothTime = Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float maxChange = maxSpeed * smoothTime;
  const float change = Clamp(current - target, -maxChange, maxChange);
  const float reachableTarget = current - change;
  const float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  float output = reachableTarget + (change + temp) * decay;
  // Never overshoot the real target.
  if ((target - current > 0.0f) == (output > target)) {
    output = target;
    currentVelocity = 0.0f;
  }
  return output;
}

bool Mathf::Approximately(float a, float b) {
  return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float Mathf::EulerReadback(float degrees) {
  // Angles already in the read-back range are returned untouched, so a small negative angle
  // keeps its full precision instead of passing through 360.
  if (degrees >= kEulerNegativeFlip && degrees <= kEulerPositiveFlip) return degrees;
  float reduced = Repeat(degrees, 360.0f);
  if (reduced > kEulerPositiveFlip) reduced -= 360.0f;
  return reduced;
}

}  // namespace engine
