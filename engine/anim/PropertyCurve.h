#pragma once
// PropertyCurve: the keyed values of one animated property of one object over time, as clips
// and skeleton animations hold them. Numbers blend linearly between keys (or hold with `step`);
// on/off and sprite keys always hold until the next key. Before the first key the first value
// holds, after the last key the last.
//
// Properties (names in data files): "position", "rotation" (euler degrees) and "scale" of the
// local transform, whole or one axis ("position.x", "rotation.z", "scale.y"); "color" and
// "alpha" of the object's SpriteRenderer or UI graphic; "active" of the object; "visible"
// (enabled) of its SpriteRenderer or graphic; "sprite" of its SpriteRenderer or Image.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Sprite;

enum class AnimatedProperty { Position, Rotation, Scale, Color, Alpha, Active, Visible, Sprite };

struct PropertyKey {
  float time = 0.0f;       // seconds from the start of the animation
  Vector4 value;           // the numbers (x y z of a vector, r g b a of a colour, 0/1 of a flag)
  std::shared_ptr<Sprite> sprite;
};

class PropertyCurve {
 public:
  std::string target;  // a child path from the animated object ("" itself), or a skeleton part
  AnimatedProperty property = AnimatedProperty::Position;
  uint8_t axes = 0b111;  // position, rotation, scale: which of x, y, z the keys set
  bool step = false;
  std::vector<PropertyKey> keys;  // by time

  // The value at `time` (seconds).
  PropertyKey Sample(float time) const;
  float endTime() const { return keys.empty() ? 0.0f : keys.back().time; }
  bool IsNumeric() const;

  // "position.x" → Position with axis x only; nullopt for an unknown name.
  static std::optional<PropertyCurve> ForName(std::string_view name);
};

}  // namespace engine
