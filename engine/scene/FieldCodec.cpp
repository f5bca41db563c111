/*
 * Turns JSON values from scene data into C++ fields, and is where the codec templates of the
 * header meet the JSON library. Each reader checks the value's kind first, and on a mismatch
 * reports through the FieldReader and returns without throwing, leaving the field as it was.
 * Records and enums are looked up in the global TypeRegistry by type_index, so they depend on
 * registration having run. The vector-like types share ReadFloats and differ in the lengths and
 * defaults they allow.
 */
#include "engine/scene/FieldCodec.h"

#include <nlohmann/json.hpp>

#include "engine/core/Ease.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {
// Scene data may name an ease ("OutBack") as well as give its number.
[[maybe_unused]] const bool easeNamesRegistered = [] {
  std::vector<std::pair<std::string, Ease>> names;
  // Relies on Ease values running from 0 without gaps and on InOutBounce being the last; an ease
  // added after it would get no name here.
  for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
    names.emplace_back(std::string(EaseName(static_cast<Ease>(ease))), static_cast<Ease>(ease));
  }
  RegisterEnum<Ease>(std::move(names));
  return true;
}();
}  // namespace
namespace codec_detail {

const char* JsonTypeName(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::object: return "an object";
    case nlohmann::json::value_t::array: return "a list";
    case nlohmann::json::value_t::string: return "a string";
    case nlohmann::json::value_t::boolean: return "a bool";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float: return "a number";
    default: return "something else";
  }
}

// Elements are written as they are checked, so out may be partly filled when this returns false;
// callers copy from it only on true. Slots beyond the list's length keep what the caller put
// there, which is how optional elements get their defaults.
bool ReadFloats(const nlohmann::json& value, float* out, size_t minCount, size_t maxCount,
                FieldReader& reader, const char* what) {
  const auto expected = [&] {
    std::string text = std::string("expected ") + what + ": a list of ";
    text += minCount == maxCount ? std::to_string(minCount)
                                 : std::to_string(minCount) + " to " + std::to_string(maxCount);
    return text + " numbers";
  };
  if (!value.is_array() || value.size() < minCount || value.size() > maxCount) {
    reader.Error(expected());
    return false;
  }
  for (size_t i = 0; i < value.size(); ++i) {
    if (!value[i].is_number()) {
      reader.Error(expected());
      return false;
    }
    out[i] = value[i].get<float>();
  }
  return true;
}

void ReadEnum(const nlohmann::json& value, int& out, std::type_index type, FieldReader& reader) {
  // A whole number is taken as it is, without a check against the registered names.
  if (value.is_number_integer()) {
    out = value.get<int>();
    return;
  }
  const auto* names = TypeRegistry::Global().EnumNames(type);
  // A string for an enum with no registered names skips this block and gets the general error
  // below. On any error out is untouched, so the enum codec writes the old value back.
  if (value.is_string() && names) {
    for (const auto& [name, number] : *names) {
      if (name == value.get<std::string>()) {
        out = number;
        return;
      }
    }
    std::string known;
    for (const auto& [name, number] : *names) known += (known.empty() ? "" : ", ") + name;
    reader.Error("unknown name '" + value.get<std::string>() + "' (one of: " + known + ")");
    return;
  }
  reader.Error(std::string("expected a number") + (names ? " or a name" : "") + ", found " +
               JsonTypeName(value));
}

void ReadRecordByType(std::type_index type, void* record, const nlohmann::json& value,
                      FieldReader& reader) {
  const TypeInfo* info = TypeRegistry::Global().Find(type);
  if (!info) {
    reader.Error(std::string("field of an unregistered type ") + type.name());
    return;
  }
  ReadRecord(*info, record, value, reader);
}

void RemapRecordByType(std::type_index type, void* record, const CloneMap& map) {
  // Unlike reading, an unregistered type is passed over without an error.
  if (const TypeInfo* info = TypeRegistry::Global().Find(type)) RemapRecord(*info, record, map);
}

std::string TypeNameOf(std::type_index type) {
  if (const TypeInfo* info = TypeRegistry::Global().Find(type)) return info->name;
  // The fallback is the compiler's own spelling of the type, which may not be readable.
  return type.name();
}

// Whole numbers count as well: 0 is false and any other is true, while 1.0 is refused because it
// is stored as a float.
void ReadBool(const nlohmann::json& value, bool& field, FieldReader& reader) {
  if (value.is_boolean()) field = value.get<bool>();
  else if (value.is_number_integer()) field = value.get<long long>() != 0;
  else reader.Error(std::string("expected true or false, found ") + JsonTypeName(value));
}

template <class T>
void ReadNumber(const nlohmann::json& value, T& field, FieldReader& reader) {
  if (!value.is_number()) {
    reader.Error(std::string("expected a number, found ") + JsonTypeName(value));
    return;
  }
  if constexpr (std::is_integral_v<T>) {
    // Goes by how the number is written: 3 fits both int and float fields, but 3.0 is an error for
    // an int.
    if (!value.is_number_integer()) {
      reader.Error("expected a whole number");
      return;
    }
  }
  field = value.get<T>();
}
// The template body is visible only in this file, so each field type needs its instantiation here;
// without one, a codec using it fails to link.
template void ReadNumber(const nlohmann::json&, char&, FieldReader&);
template void ReadNumber(const nlohmann::json&, signed char&, FieldReader&);
template void ReadNumber(const nlohmann::json&, unsigned char&, FieldReader&);
template void ReadNumber(const nlohmann::json&, short&, FieldReader&);
template void ReadNumber(const nlohmann::json&, unsigned short&, FieldReader&);
template void ReadNumber(const nlohmann::json&, int&, FieldReader&);
template void ReadNumber(const nlohmann::json&, unsigned&, FieldReader&);
template void ReadNumber(const nlohmann::json&, long&, FieldReader&);
template void ReadNumber(const nlohmann::json&, unsigned long&, FieldReader&);
template void ReadNumber(const nlohmann::json&, long long&, FieldReader&);
template void ReadNumber(const nlohmann::json&, unsigned long long&, FieldReader&);
template void ReadNumber(const nlohmann::json&, float&, FieldReader&);
template void ReadNumber(const nlohmann::json&, double&, FieldReader&);

void ReadString(const nlohmann::json& value, std::string& field, FieldReader& reader) {
  if (value.is_string()) field = value.get<std::string>();
  else reader.Error(std::string("expected a string, found ") + JsonTypeName(value));
}

// The pointers refer into value and are good only while it lives unchanged. An empty list gives an
// empty vector, not nullopt, so the vector codec then clears its field.
std::optional<std::vector<const nlohmann::json*>> ListElements(const nlohmann::json& value,
                                                               FieldReader& reader) {
  if (!value.is_array()) {
    reader.Error(std::string("expected a list, found ") + JsonTypeName(value));
    return std::nullopt;
  }
  std::vector<const nlohmann::json*> elements;
  for (const nlohmann::json& element : value) elements.push_back(&element);
  return elements;
}

// Null and Invalid are kept apart because the asset codec clears the field for null but leaves it
// alone after an error. path is written only when Path is returned.
AssetValue ReadAssetPath(const nlohmann::json& value, std::string& path, FieldReader& reader) {
  if (value.is_null()) return AssetValue::Null;
  if (!value.is_string()) {
    reader.Error(std::string("expected an asset path, found ") + JsonTypeName(value));
    return AssetValue::Invalid;
  }
  path = value.get<std::string>();
  return AssetValue::Path;
}

}  // namespace codec_detail

template <>
void FloatArrayCodec<Vector2>::Read(const nlohmann::json& value, Vector2& field, FieldReader& reader) {
  float v[2];
  if (codec_detail::ReadFloats(value, v, 2, 2, reader, "a vector [x, y]")) field = Vector2(v[0], v[1]);
}

template <>
void FloatArrayCodec<Vector3>::Read(const nlohmann::json& value, Vector3& field, FieldReader& reader) {
  // The zeros supply a missing z: [3, 4] becomes (3, 4, 0).
  float v[3] = {0, 0, 0};
  if (codec_detail::ReadFloats(value, v, 2, 3, reader, "a vector [x, y] or [x, y, z]")) {
    field = Vector3(v[0], v[1], v[2]);
  }
}

template <>
void FloatArrayCodec<Vector4>::Read(const nlohmann::json& value, Vector4& field, FieldReader& reader) {
  float v[4];
  if (codec_detail::ReadFloats(value, v, 4, 4, reader, "a vector [x, y, z, w]")) {
    field = Vector4(v[0], v[1], v[2], v[3]);
  }
}

template <>
void FloatArrayCodec<Quaternion>::Read(const nlohmann::json& value, Quaternion& field,
                                       FieldReader& reader) {
  // A single number is a turn about the screen axis; a list is euler angles.
  if (value.is_number()) {
    field = Quaternion::Euler(0.0f, 0.0f, value.get<float>());
    return;
  }
  // A list may stop early, and its first number is x: [90] turns about x, while a bare 90 turns
  // about z.
  float v[3] = {0, 0, 0};
  if (codec_detail::ReadFloats(value, v, 1, 3, reader, "euler degrees [x, y, z]")) {
    field = Quaternion::Euler(v[0], v[1], v[2]);
  }
}

template <>
void FloatArrayCodec<Color>::Read(const nlohmann::json& value, Color& field, FieldReader& reader) {
  if (value.is_string()) {
    if (auto color = Color::FromHtml(value.get<std::string>())) field = *color;
    else reader.Error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\" (or \"#RGB\", \"#RGBA\")");
    return;
  }
  // Alpha starts at 1, so [1, 0, 0] is opaque red.
  float v[4] = {0, 0, 0, 1};
  if (codec_detail::ReadFloats(value, v, 3, 4, reader, "a colour [r, g, b(, a)]")) {
    field = Color(v[0], v[1], v[2], v[3]);
  }
}

template <>
void FloatArrayCodec<Rect>::Read(const nlohmann::json& value, Rect& field, FieldReader& reader) {
  // Can stay uninitialized, because exactly four numbers are required before any are used.
  float v[4];
  if (codec_detail::ReadFloats(value, v, 4, 4, reader, "a rect [x, y, width, height]")) {
    field = Rect(v[0], v[1], v[2], v[3]);
  }
}

}  // namespace engine
