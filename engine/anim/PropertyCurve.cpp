/*
 * Parses property names into curves and evaluates a curve at a given time. ForName sets up the
 * property and its axis mask, leaving the target and keys to its caller. Sample then relies on the
 * keys being sorted by time, since it finds its place among them by binary search.
 */
#include "engine/anim/PropertyCurve.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {

namespace {
constexpr std::array<std::pair<std::string_view, AnimatedProperty>, 8> kProperties{{
    {"position", AnimatedProperty::Position},
    {"rotation", AnimatedProperty::Rotation},
    {"scale", AnimatedProperty::Scale},
    {"color", AnimatedProperty::Color},
    {"alpha", AnimatedProperty::Alpha},
    {"active", AnimatedProperty::Active},
    {"visible", AnimatedProperty::Visible},
    {"sprite", AnimatedProperty::Sprite},
}};

bool HasAxes(AnimatedProperty property) {
  return property == AnimatedProperty::Position || property == AnimatedProperty::Rotation ||
         property == AnimatedProperty::Scale;
}
}  // namespace

bool PropertyCurve::IsNumeric() const {
  return property != AnimatedProperty::Active && property != AnimatedProperty::Visible &&
         property != AnimatedProperty::Sprite;
}

std::optional<PropertyCurve> PropertyCurve::ForName(std::string_view name) {
  const size_t dot = name.find('.');
  const std::string_view base = name.substr(0, dot);
  for (const auto& [candidate, property] : kProperties) {
    if (candidate != base) continue;
    PropertyCurve curve;
    curve.property = property;
    if (dot == std::string_view::npos) return curve;
    const std::string_view axis = name.substr(dot + 1);
    // Rejects an axis on a property that has none ("color.x"), and an empty, longer or unknown
    // axis ("position.", "position.xy", "position.w").
    if (!HasAxes(property) || axis.size() != 1 || axis[0] < 'x' || axis[0] > 'z') return std::nullopt;
    // One bit per axis, x lowest: "position.x" gives 0b001 and "position.z" gives 0b100. Without a
    // dot the default 0b111 stays.
    curve.axes = static_cast<uint8_t>(1u << (axis[0] - 'x'));
    return curve;
  }
  return std::nullopt;
}

PropertyKey PropertyCurve::Sample(float time) const {
  if (keys.empty()) return {};
  // The first key later than `time`.
  const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                      [](float at, const PropertyKey& key) { return at < key.time; });
  // Also guards the step back on the next line, which needs a key before `after`.
  if (after == keys.begin()) return keys.front();
  const PropertyKey& before = *(after - 1);
  // Flags must not blend: the writer tests them against 0.5, so a change from 0 to 1 would show
  // halfway to the next key instead of on it.
  if (after == keys.end() || step || !IsNumeric()) return before;
  const float span = after->time - before.time;
  // With keys of 0 at 1 s and 10 at 3 s, time 1.5 gives t = 0.5 / 2 = 0.25 and a value of 2.5.
  const float t = span > 0.0f ? (time - before.time) / span : 1.0f;
  PropertyKey blended = before;
  blended.time = time;
  blended.value = Vector4::Lerp(before.value, after->value, t);
  return blended;
}

}  // namespace engine
