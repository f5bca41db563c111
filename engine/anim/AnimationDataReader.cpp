/*
 * Turns the JSON of animation files into curves and events, checking each value's type before
 * reading it. ReadCurves and ReadEvents walk their lists and build a location such as
 * "curves[0].keys[2]" as they go, so that Error can say where a problem is. A bad entry is logged
 * and skipped while the rest of the list is still read. Both sort their result by time, so the
 * file may list keys and events in any order.
 */
#include "engine/anim/AnimationDataReader.h"

#include <algorithm>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace engine {

using nlohmann::json;

namespace {
// Joins with a dot only when there is something before it: "curves[0]" and "keys" give
// "curves[0].keys", while an empty `where` gives just "keys".
std::string Where(std::string_view where, std::string_view more) {
  return std::string(where) + (where.empty() ? "" : ".") + std::string(more);
}

std::string Indexed(std::string_view where, size_t index) {
  return std::string(where) + "[" + std::to_string(index) + "]";
}
}  // namespace

std::optional<json> AnimationDataReader::Parse() {
  const std::optional<std::string> text = assets_.ReadText(file_);
  if (!text) return std::nullopt;
  // The last argument turns exceptions off, so malformed text comes back as a discarded value,
  // which the next test catches.
  json parsed = json::parse(*text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    LogError(file_ + ": not a JSON object");
    return std::nullopt;
  }
  return parsed;
}

void AnimationDataReader::Error(std::string_view where, std::string_view message) {
  LogError(file_ + ": " + std::string(where) + (where.empty() ? "" : ": ") + std::string(message));
}

float AnimationDataReader::Number(const json& object, const char* key, float fallback, std::string_view where) {
  // Tested first because reading an absent key of a const json object is undefined. contains() is
  // also false for a value that is not an object, which therefore gives the fallback.
  if (!object.contains(key)) return fallback;
  if (!object[key].is_number()) {
    Error(Where(where, key), "expected a number");
    return fallback;
  }
  return object[key].get<float>();
}

bool AnimationDataReader::Flag(const json& object, const char* key, bool fallback, std::string_view where) {
  if (!object.contains(key)) return fallback;
  if (!object[key].is_boolean()) {
    Error(Where(where, key), "expected true or false");
    return fallback;
  }
  return object[key].get<bool>();
}

// Absent and mistyped fields both come back empty, so a caller that must tell them apart has only
// the logged error to go by.
std::string AnimationDataReader::Text(const json& object, const char* key, std::string_view where) {
  if (!object.contains(key)) return {};
  if (!object[key].is_string()) {
    Error(Where(where, key), "expected a string");
    return {};
  }
  return object[key].get<std::string>();
}

std::optional<Vector3> AnimationDataReader::ReadVector3(const json& value, bool uniform, float fallbackZ,
                                                       std::string_view where) {
  if (uniform && value.is_number()) {
    const float v = value.get<float>();
    return Vector3(v, v, v);
  }
  const bool numbers =
      value.is_array() && std::all_of(value.begin(), value.end(), [](const json& n) { return n.is_number(); });
  // all_of holds for an empty list, so the size test is what refuses [].
  if (!numbers || value.size() < 2 || value.size() > 3) {
    Error(where, uniform ? "expected a number or [x, y] or [x, y, z]" : "expected [x, y] or [x, y, z]");
    return std::nullopt;
  }
  // With a `fallbackZ` of 0, [1, 2] gives (1, 2, 0).
  return Vector3(value[0].get<float>(), value[1].get<float>(), value.size() == 3 ? value[2].get<float>() : fallbackZ);
}

std::optional<Color> AnimationDataReader::ReadColor(const json& value, std::string_view where) {
  if (value.is_string()) {
    // A string that is not a colour falls through to the shared error below.
    if (auto color = Color::FromHtml(value.get<std::string>())) return color;
  } else if (value.is_array() && (value.size() == 3 || value.size() == 4) &&
             std::all_of(value.begin(), value.end(), [](const json& n) { return n.is_number(); })) {
    // Three numbers give an opaque colour.
    return Color(value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                 value.size() == 4 ? value[3].get<float>() : 1.0f);
  }
  Error(where, "expected a colour: \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b(, a)]");
  return std::nullopt;
}

std::shared_ptr<Sprite> AnimationDataReader::ReadSprite(const json& value, std::string_view where) {
  if (value.is_null()) return nullptr;
  if (!value.is_string()) {
    Error(where, "expected a sprite path or null");
    return nullptr;
  }
  auto sprite = assets_.Load<Sprite>(value.get<std::string>());
  // The null sprite is returned after the error, so callers cannot tell a failed load from a JSON
  // null by the result.
  if (!sprite) Error(where, "the sprite '" + value.get<std::string>() + "' could not be loaded");
  return sprite;
}

// Fills `key` from one JSON value in the form the curve's property takes; false, after an error,
// makes ReadCurves drop the key. It may also narrow `curve.axes`, which belongs to the whole curve
// and not to the key. `oneAxis` says that the property name itself picked the axis, and then only
// a plain number is accepted.
bool AnimationDataReader::ReadKeyValue(const json& value, bool oneAxis, PropertyCurve& curve, PropertyKey& key,
                                       std::string_view where) {
  switch (curve.property) {
    case AnimatedProperty::Position:
    case AnimatedProperty::Rotation:
    case AnimatedProperty::Scale: {
      if (oneAxis || (curve.property == AnimatedProperty::Rotation && value.is_number())) {
        if (!value.is_number()) {
          Error(where, "expected a number");
          return false;
        }
        if (!oneAxis) curve.axes = 0b100;  // a rotation number turns about z
        // The number goes into x, y and z alike, so whichever axis the mask selects finds it.
        key.value = Vector4(value.get<float>(), value.get<float>(), value.get<float>(), 0.0f);
        return true;
      }
      // Only a scale accepts a single number for all three axes; a single number for a position is
      // an error here.
      const auto vector = ReadVector3(value, curve.property == AnimatedProperty::Scale, 0.0f, where);
      if (!vector) return false;
      // Two numbers for a position or a scale set x and y only.
      if (value.is_array() && value.size() == 2) curve.axes = 0b011;
      key.value = Vector4(vector->x, vector->y, vector->z, 0.0f);
      return true;
    }
    case AnimatedProperty::Color: {
      const auto color = ReadColor(value, where);
      if (!color) return false;
      key.value = Vector4(color->r, color->g, color->b, color->a);
      return true;
    }
    case AnimatedProperty::Alpha:
      if (!value.is_number()) {
        Error(where, "expected a number");
        return false;
      }
      // Alpha, like the on/off properties below, uses only the x component.
      key.value.x = value.get<float>();
      return true;
    case AnimatedProperty::Active:
    case AnimatedProperty::Visible:
      if (!value.is_boolean()) {
        Error(where, "expected true or false");
        return false;
      }
      // On/off values are stored as 1 and 0, since keys hold numbers.
      key.value.x = value.get<bool>() ? 1.0f : 0.0f;
      return true;
    case AnimatedProperty::Sprite:
      // A value of the wrong type drops the key, but a path that does not load keeps it with a
      // null sprite.
      if (!value.is_null() && !value.is_string()) {
        Error(where, "expected a sprite path or null");
        return false;
      }
      key.sprite = ReadSprite(value, where);
      return true;
  }
  return false;
}

// Each entry passes through a row of checks: it must be an object, name a known property and have
// a list of keys, or it is skipped. `targetKey` is the name of the field that holds the curve's
// target, so that file kinds can call it differently.
std::vector<PropertyCurve> AnimationDataReader::ReadCurves(const json& list, std::string_view where,
                                                           const char* targetKey) {
  std::vector<PropertyCurve> curves;
  if (!list.is_array()) {
    Error(where, "expected a list of curves");
    return curves;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    const json& entry = list[i];
    const std::string at = Indexed(where, i);
    if (!entry.is_object()) {
      Error(at, "expected a curve object");
      continue;
    }
    const std::string propertyName = Text(entry, "property", at);
    std::optional<PropertyCurve> curve = PropertyCurve::ForName(propertyName);
    if (!curve) {
      Error(Where(at, "property"), "unknown property '" + propertyName +
                                       "' (use position, rotation, scale (or one axis: position.x), color, alpha, "
                                       "active, visible or sprite)");
      continue;
    }
    curve->target = Text(entry, targetKey, at);
    const std::string interpolation = Text(entry, "interpolation", at);
    // A wrong interpolation is reported but does not cost the curve, which then counts as not
    // stepped.
    if (!interpolation.empty() && interpolation != "linear" && interpolation != "step") {
      Error(Where(at, "interpolation"), "expected \"linear\" or \"step\"");
    }
    curve->step = interpolation == "step";
    // The conditional yields a value, not a reference into `entry`; binding it to a const
    // reference keeps it alive for the loop. An absent list becomes null, which fails the array
    // test below.
    const json& keys = entry.contains("keys") ? entry["keys"] : json();
    if (!keys.is_array() || keys.empty()) {
      Error(Where(at, "keys"), "expected a list of [time, value] keys");
      continue;
    }
    // Taken once, before any key is read, because ReadKeyValue can change the mask. In a
    // "rotation" curve the first number key sets it to z only; testing again after that would
    // refuse a later [x, y, z] key.
    const bool oneAxis = curve->axes != 0b111;  // named by its axis ("position.x")
    for (size_t k = 0; k < keys.size(); ++k) {
      const std::string keyAt = Indexed(Where(at, "keys"), k);
      if (!keys[k].is_array() || keys[k].size() != 2 || !keys[k][0].is_number()) {
        Error(keyAt, "expected [time, value]");
        continue;
      }
      PropertyKey key;
      key.time = keys[k][0].get<float>();
      if (ReadKeyValue(keys[k][1], oneAxis, *curve, key, keyAt)) curve->keys.push_back(std::move(key));
    }
    // A stable sort keeps keys of equal time in file order.
    std::stable_sort(curve->keys.begin(), curve->keys.end(),
                     [](const PropertyKey& a, const PropertyKey& b) { return a.time < b.time; });
    // A curve whose keys were all refused is left out, so every curve returned has at least one
    // key.
    if (!curve->keys.empty()) curves.push_back(std::move(*curve));
  }
  return curves;
}

std::vector<AnimationEvent> AnimationDataReader::ReadEvents(const json& list, std::string_view where) {
  std::vector<AnimationEvent> events;
  if (!list.is_array()) {
    Error(where, "expected a list of events");
    return events;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    const json& entry = list[i];
    const std::string at = Indexed(where, i);
    // The function name is the one field an event cannot do without. A missing time counts as 0,
    // and so does a mistyped one, after an error.
    if (!entry.is_object() || !entry.contains("function") || !entry["function"].is_string()) {
      Error(at, "expected {\"time\": seconds, \"function\": \"MethodName\"}");
      continue;
    }
    AnimationEvent event;
    event.time = Number(entry, "time", 0.0f, at);
    event.functionName = entry["function"].get<std::string>();
    const auto has = [&entry](const char* kind) { return entry.contains(kind); };
    // The kinds are tried in this order and the first whose value has the right type wins. The
    // JSON number 2.0 is not an integer, so "int": 2.0 does not match.
    if (has("int") && entry["int"].is_number_integer()) {
      event.argument = entry["int"].get<int>();
    } else if (has("float") && entry["float"].is_number()) {
      event.argument = entry["float"].get<float>();
    } else if (has("string") && entry["string"].is_string()) {
      event.argument = entry["string"].get<std::string>();
    } else if (has("bool") && entry["bool"].is_boolean()) {
      event.argument = entry["bool"].get<bool>();
    } else if (has("int") || has("float") || has("string") || has("bool")) {
      // Reached when a kind is present but none fits; the event is kept with its default argument.
      Error(at, "the argument does not match its kind (int, float, string or bool)");
    }
    events.push_back(std::move(event));
  }
  // Events at the same time stay in file order, which is also the order FireEvents calls them in.
  std::stable_sort(events.begin(), events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  return events;
}

}  // namespace engine
