#pragma once
// LayerMask: a set of the 32 named layers (engine/core/LayerNames.h) as bits, bit n for layer n.
// Physics queries take one; it converts to and from uint32_t freely, so `1u << 8` or
// `LayerMask::GetMask({"Piece"})` both pass. Scene data writes a mask as a number, a layer name
// or a list of layer names (["Piece", "Hair"]); an unknown name is reported and left out.
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/scene/FieldCodec.h"

namespace engine {

struct LayerMask {
  uint32_t value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(uint32_t bits) : value(bits) {}
  constexpr operator uint32_t() const { return value; }

  constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }

  // The mask of the named layers of the current Runtime; unknown names are logged and left out.
  static LayerMask GetMask(std::initializer_list<std::string_view> names);
  static constexpr uint32_t kEverything = 0xFFFFFFFFu;
  // Every layer but "Ignore Raycast" (2): the default of queries and of the pointer pick.
  static constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);
};

template <>
struct FieldCodec<LayerMask> {
  static void Read(const nlohmann::json& value, LayerMask& field, FieldReader& reader);
  static void Remap(LayerMask&, const CloneMap&) {}
};

}  // namespace engine
