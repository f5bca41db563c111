#pragma once
// FieldCodec<T>: how a field of type T is read from scene data and how its references are
// remapped when Instantiate copies a tree. Scene data forms:
//   numbers, bools, strings; enums as a number or a registered name; Vector2/3/4 and Quaternion
//   (euler degrees) as arrays; Color as [r, g, b(, a)] in 0..1 or "#RRGGBB(AA)"; Rect as
//   [x, y, width, height]; Ref<T> as {"ref": id}, {"prefab": "prefabs/x.json"} or null; assets
//   (shared_ptr of an Asset type) as a path string or null; lists as arrays; registered records
//   as objects of their fields.
// Only the JSON library's declarations are included here: what reads a JSON value is out of line
// (FieldCodec.cpp), so a header with a field type does not pull the whole library.
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/FieldReader.h"

namespace engine {

// Source object → its copy, for the objects of one Instantiate.
struct CloneMap {
  std::unordered_map<const Object*, Object*> copies;
  Object* Find(const Object* source) const {
    auto it = copies.find(source);
    return it == copies.end() ? nullptr : it->second;
  }
};

namespace codec_detail {
const char* JsonTypeName(const nlohmann::json& value);
bool ReadFloats(const nlohmann::json& value, float* out, size_t minCount, size_t maxCount,
                FieldReader& reader, const char* what);
void ReadEnum(const nlohmann::json& value, int& out, std::type_index type, FieldReader& reader);
void ReadRecordByType(std::type_index type, void* record, const nlohmann::json& value, FieldReader& reader);
void RemapRecordByType(std::type_index type, void* record, const CloneMap& map);
// The registered name of a type, for messages ("a LevelButton").
std::string TypeNameOf(std::type_index type);

void ReadBool(const nlohmann::json& value, bool& field, FieldReader& reader);
// Defined for every arithmetic type but bool.
template <class T>
void ReadNumber(const nlohmann::json& value, T& field, FieldReader& reader);
void ReadString(const nlohmann::json& value, std::string& field, FieldReader& reader);
// The elements of a list; nullopt (after an error) for another value.
std::optional<std::vector<const nlohmann::json*>> ListElements(const nlohmann::json& value,
                                                               FieldReader& reader);
// What an asset field holds: null (no asset), a path (in `path`), or something else (an error).
enum class AssetValue { Null, Path, Invalid };
AssetValue ReadAssetPath(const nlohmann::json& value, std::string& path, FieldReader& reader);
}  // namespace codec_detail

template <class T, class Enable = void>
struct FieldCodec {
  // Registered records (plain structs with registered fields).
  static void Read(const nlohmann::json& value, T& field, FieldReader& reader) {
    codec_detail::ReadRecordByType(typeid(T), &field, value, reader);
  }
  static void Remap(T& field, const CloneMap& map) {
    codec_detail::RemapRecordByType(typeid(T), &field, map);
  }
};

template <>
struct FieldCodec<bool> {
  static void Read(const nlohmann::json& value, bool& field, FieldReader& reader) {
    codec_detail::ReadBool(value, field, reader);
  }
  static void Remap(bool&, const CloneMap&) {}
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
  static void Read(const nlohmann::json& value, T& field, FieldReader& reader) {
    codec_detail::ReadNumber(value, field, reader);
  }
  static void Remap(T&, const CloneMap&) {}
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
  static void Read(const nlohmann::json& value, T& field, FieldReader& reader) {
    int raw = static_cast<int>(field);
    codec_detail::ReadEnum(value, raw, typeid(T), reader);
    field = static_cast<T>(raw);
  }
  static void Remap(T&, const CloneMap&) {}
};

template <>
struct FieldCodec<std::string> {
  static void Read(const nlohmann::json& value, std::string& field, FieldReader& reader) {
    codec_detail::ReadString(value, field, reader);
  }
  static void Remap(std::string&, const CloneMap&) {}
};

// Value types written as arrays of numbers; Read is defined in FieldCodec.cpp.
template <class T>
struct FloatArrayCodec {
  static void Read(const nlohmann::json& value, T& field, FieldReader& reader);
  static void Remap(T&, const CloneMap&) {}
};
template <> void FloatArrayCodec<Vector2>::Read(const nlohmann::json&, Vector2&, FieldReader&);
template <> void FloatArrayCodec<Vector3>::Read(const nlohmann::json&, Vector3&, FieldReader&);
template <> void FloatArrayCodec<Vector4>::Read(const nlohmann::json&, Vector4&, FieldReader&);
template <> void FloatArrayCodec<Quaternion>::Read(const nlohmann::json&, Quaternion&, FieldReader&);
template <> void FloatArrayCodec<Color>::Read(const nlohmann::json&, Color&, FieldReader&);
template <> void FloatArrayCodec<Rect>::Read(const nlohmann::json&, Rect&, FieldReader&);
template <> struct FieldCodec<Vector2> : FloatArrayCodec<Vector2> {};
template <> struct FieldCodec<Vector3> : FloatArrayCodec<Vector3> {};
template <> struct FieldCodec<Vector4> : FloatArrayCodec<Vector4> {};
template <> struct FieldCodec<Quaternion> : FloatArrayCodec<Quaternion> {};
template <> struct FieldCodec<Color> : FloatArrayCodec<Color> {};
template <> struct FieldCodec<Rect> : FloatArrayCodec<Rect> {};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(const nlohmann::json& value, std::vector<T>& field, FieldReader& reader) {
    const auto elements = codec_detail::ListElements(value, reader);
    if (!elements) return;
    field.clear();
    field.resize(elements->size());  // sized first: deferred references keep pointing at elements
    for (size_t i = 0; i < elements->size(); ++i) {
      FieldLocation location(reader, "[" + std::to_string(i) + "]");
      FieldCodec<T>::Read(*(*elements)[i], field[i], reader);
    }
  }
  static void Remap(std::vector<T>& field, const CloneMap& map) {
    for (auto& element : field) FieldCodec<T>::Remap(element, map);
  }
};

template <class T>
struct FieldCodec<Ref<T>> {
  static void Read(const nlohmann::json& value, Ref<T>& field, FieldReader& reader) {
    field.Reset();
    reader.ReadReference(value, &Accept, WantedName(), [&field](Object* found) {
      field = Ref<T>(static_cast<T*>(found));
    });
  }
  static void Remap(Ref<T>& field, const CloneMap& map) {
    if (Object* copy = map.Find(field.Get())) field = Ref<T>(static_cast<T*>(copy));
  }

 private:
  static Object* Accept(Object* found) {
    if constexpr (std::is_same_v<T, GameObject>) {
      if (auto* component = dynamic_cast<Component*>(found)) return &component->gameObject();
      return dynamic_cast<GameObject*>(found);
    } else if constexpr (std::is_same_v<T, Object>) {
      return found;
    } else {
      if (auto* direct = dynamic_cast<T*>(found)) return direct;
      auto* owner = dynamic_cast<GameObject*>(found);
      return owner ? owner->GetComponent<T>() : nullptr;
    }
  }
  static std::string WantedName() { return codec_detail::TypeNameOf(typeid(T)); }
};

template <class T>
struct FieldCodec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
  static void Read(const nlohmann::json& value, std::shared_ptr<T>& field, FieldReader& reader) {
    std::string path;
    switch (codec_detail::ReadAssetPath(value, path, reader)) {
      case codec_detail::AssetValue::Null: field.reset(); break;
      case codec_detail::AssetValue::Path:
        field = std::dynamic_pointer_cast<T>(reader.LoadAsset(path, typeid(T)));
        break;
      case codec_detail::AssetValue::Invalid: break;
    }
  }
  static void Remap(std::shared_ptr<T>&, const CloneMap&) {}
};

}  // namespace engine
