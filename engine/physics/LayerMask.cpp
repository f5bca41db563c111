/*
 * Turns layer names into mask bits, for code through the current Runtime's layer table and for
 * scene data through the field codec, which also takes a plain number.
 */
#include "engine/physics/LayerMask.h"

#include <string>
#include <nlohmann/json.hpp>

#include "engine/runtime/Runtime.h"
#include "engine/core/LayerNames.h"

namespace engine {

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  return LayerMask(Layers().GetMask(names));
}

namespace {
bool AddNamedLayer(const nlohmann::json& name, uint32_t& bits, FieldReader& reader) {
  if (!name.is_string()) {
    reader.Error(std::string("expected a layer name, found ") + codec_detail::JsonTypeName(name));
    return false;
  }
  const int layer = Layers().NameToLayer(name.get<std::string>());
  // A negative index must stop here, because shifting by it is undefined.
  if (layer < 0) {
    reader.Error("unknown layer '" + name.get<std::string>() + "' (name it in assets/config/layers.json)");
    return false;
  }
  bits |= 1u << layer;
  return true;
}
}  // namespace

void FieldCodec<LayerMask>::Read(const nlohmann::json& value, LayerMask& field, FieldReader& reader) {
  if (value.is_number_integer()) {
    // Reading through a signed 64-bit value lets both -1 and 4294967295 come out as all 32 bits.
    field.value = static_cast<uint32_t>(value.get<long long>());
    return;
  }
  uint32_t bits = 0;
  if (value.is_string()) {
    // A lone unknown name leaves `bits` at 0, so the field becomes an empty mask; a value of the
    // wrong type returns earlier and leaves the field as it was.
    AddNamedLayer(value, bits, reader);
  } else if (value.is_array()) {
    for (const auto& name : value) AddNamedLayer(name, bits, reader);
  } else {
    reader.Error(std::string("expected a layer mask (a number, a layer name or a list of names), found ") +
                 codec_detail::JsonTypeName(value));
    return;
  }
  field.value = bits;
}

}  // namespace engine
