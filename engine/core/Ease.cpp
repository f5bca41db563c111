/*
 * Evaluates easing curves from closed formulas and maps eases to names and back through one table.
 * EaseValue clamps its input and picks the formula; the power and bounce families go through
 * shared helpers, their mirrored forms built from a single base curve. Nothing here keeps state
 * between calls.
 */
#include "engine/core/Ease.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Mathf.h"

namespace engine {

namespace {
// With this value OutBack peaks at about 1.10, near t = 0.58.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kPi = Mathf::PI;

// Four parabolas of equal steepness, each shifted so that neighbours meet at height 1. As n is d
// squared, the first reaches 1 at t = 1/d. For t = 0.5 the second applies: 0.5 - 1.5/2.75 is about
// -0.04545, giving 0.015625 + 0.75 = 0.765625.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// In-curves of the power families; the out and in-out forms are derived from them.
float PowerIn(float t, int power) {
  float result = 1.0f;
  for (int i = 0; i < power; ++i) result *= t;
  return result;
}
float PowerOut(float t, int power) { return 1.0f - PowerIn(1.0f - t, power); }
// Both halves give 0.5 at the middle. For t = 0.75 and power 2: 1 - 0.5 * 0.5 / 2 = 0.875.
float PowerInOut(float t, int power) {
  return t < 0.5f ? PowerIn(2.0f * t, power) / 2.0f : 1.0f - PowerIn(2.0f - 2.0f * t, power) / 2.0f;
}

// The size must match the list: a spare slot would be Ease::Linear with an empty name, and
// EaseFromName would then accept an empty string.
constexpr std::array<std::pair<Ease, std::string_view>, 31> kNames{{
    {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"}, {Ease::OutSine, "OutSine"}, {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"}, {Ease::OutQuad, "OutQuad"}, {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"}, {Ease::OutCubic, "OutCubic"}, {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"}, {Ease::OutQuart, "OutQuart"}, {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"}, {Ease::OutQuint, "OutQuint"}, {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"}, {Ease::OutExpo, "OutExpo"}, {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"}, {Ease::OutCirc, "OutCirc"}, {Ease::InOutCirc, "InOutCirc"},
    {Ease::InBack, "InBack"}, {Ease::OutBack, "OutBack"}, {Ease::InOutBack, "InOutBack"},
    {Ease::InElastic, "InElastic"}, {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBounce, "InBounce"}, {Ease::OutBounce, "OutBounce"}, {Ease::InOutBounce, "InOutBounce"},
}};
}  // namespace

float EaseValue(Ease ease, float t) {
  // Besides bounding the input, this keeps the square roots of the Circ curves from going negative
  // and lets the exact tests for 0 and 1 below catch values beyond the ends.
  t = Mathf::Clamp01(t);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine: return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad: return PowerIn(t, 2);
    case Ease::OutQuad: return PowerOut(t, 2);
    case Ease::InOutQuad: return PowerInOut(t, 2);
    case Ease::InCubic: return PowerIn(t, 3);
    case Ease::OutCubic: return PowerOut(t, 3);
    case Ease::InOutCubic: return PowerInOut(t, 3);
    case Ease::InQuart: return PowerIn(t, 4);
    case Ease::OutQuart: return PowerOut(t, 4);
    case Ease::InOutQuart: return PowerInOut(t, 4);
    case Ease::InQuint: return PowerIn(t, 5);
    case Ease::OutQuint: return PowerOut(t, 5);
    case Ease::InOutQuint: return PowerInOut(t, 5);
    // The formula alone would give 2^-10, about 0.001, at t = 0, so the end is pinned; OutExpo
    // needs the same at t = 1.
    case Ease::InExpo: return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo: return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      if (t == 0.0f || t == 1.0f) return t;
      return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                      : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
      return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                      : (std::sqrt(1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t)) + 1.0f) / 2.0f;
    case Ease::InBack: return (kBackOvershoot + 1.0f) * t * t * t - kBackOvershoot * t * t;
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + (kBackOvershoot + 1.0f) * u * u * u + kBackOvershoot * u * u;
    }
    case Ease::InOutBack: {
      // Each half is drawn at half height, so a larger overshoot is used to keep the dip near 0.1
      // below 0, about as deep as InBack's.
      constexpr float c = kBackOvershoot * 1.525f;
      return t < 0.5f ? (4.0f * t * t * ((c + 1.0f) * 2.0f * t - c)) / 2.0f
                      : ((2.0f * t - 2.0f) * (2.0f * t - 2.0f) * ((c + 1.0f) * (2.0f * t - 2.0f) + c) + 2.0f) / 2.0f;
    }
    case Ease::InElastic:
      // At t = 0 the formula leaves a small remainder, about -0.0005, instead of 0.
      if (t == 0.0f || t == 1.0f) return t;
      return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * (2.0f * kPi / 3.0f));
    case Ease::OutElastic:
      if (t == 0.0f || t == 1.0f) return t;
      return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
    case Ease::InOutElastic: {
      if (t == 0.0f || t == 1.0f) return t;
      constexpr float c = 2.0f * kPi / 4.5f;
      // The sine's phase puts it at -1 when t = 0.5, so both branches meet at 0.5.
      return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c)) / 2.0f
                      : (std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c)) / 2.0f + 1.0f;
    }
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      // Two half-size bounces joined at 0.5: t = 0.25 gives (1 - 0.765625) / 2, about 0.117.
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
  }
  // Reached only by a value that is no enumerator, such as a number cast to Ease; it behaves as
  // Linear, and EaseName falls back the same way.
  return t;
}

// The returned view points at a string literal, so it stays valid for the whole run.
std::string_view EaseName(Ease ease) {
  for (const auto& [candidate, name] : kNames) {
    if (candidate == ease) return name;
  }
  return "Linear";
}

std::optional<Ease> EaseFromName(std::string_view name) {
  for (const auto& [ease, candidate] : kNames) {
    if (candidate == name) return ease;
  }
  return std::nullopt;
}

}  // namespace engine
