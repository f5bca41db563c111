/*
 * Maps layer numbers to names through a 32-slot table in which the index is the layer number. The
 * constructor fills the defaults, LoadFrom overwrites single slots, and GetMask builds on
 * NameToLayer, which scans the table.
 */
#include "engine/core/LayerNames.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

LayerNames::LayerNames() {
  names_[0] = "Default";
  names_[1] = "TransparentFX";
  names_[2] = "Ignore Raycast";
  names_[4] = "Water";
  names_[5] = "UI";
}

void LayerNames::LoadFrom(const std::string& filePath) {
  std::ifstream in(filePath);
  if (!in) return;  // no project layers: the built-in ones stand
  // With exceptions turned off, malformed JSON comes back as a discarded value, which the next
  // check catches.
  const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
  if (file.is_discarded() || !file.is_object() || !file.contains("layers") || !file["layers"].is_object()) {
    LogError(filePath + ": expected {\"layers\": {\"8\": \"Name\", ...}}");
    return;
  }
  for (const auto& [key, value] : file["layers"].items()) {
    int layer = -1;
    try {
      // stoi throws when the key has no leading number or overflows; layer then stays -1 and fails
      // the range check below.
      layer = std::stoi(key);
    } catch (...) {
    }
    if (layer < 0 || layer > 31 || !value.is_string()) {
      LogError(filePath + ": layers." + key + ": expected a layer number 0..31 and a name");
      continue;
    }
    names_[static_cast<size_t>(layer)] = value.get<std::string>();
  }
}

int LayerNames::NameToLayer(std::string_view name) const {
  for (size_t i = 0; i < names_.size(); ++i) {
    // Skipping unnamed slots makes an empty name return -1 instead of the first free layer. If two
    // layers share a name, the lower number wins.
    if (!names_[i].empty() && names_[i] == name) return static_cast<int>(i);
  }
  return -1;
}

const std::string& LayerNames::LayerToName(int layer) const {
  // Static, so the returned reference outlives the call.
  static const std::string none;
  return layer >= 0 && layer < 32 ? names_[static_cast<size_t>(layer)] : none;
}

uint32_t LayerNames::GetMask(std::initializer_list<std::string_view> names) const {
  uint32_t mask = 0;
  for (std::string_view name : names) {
    const int layer = NameToLayer(name);
    if (layer < 0) {
      LogError("Layer '" + std::string(name) + "' is not a named layer (assets/config/layers.json)");
      continue;
    }
    // Layers 0 and 5 give 1 | 32 = 33. The unsigned 1 keeps layer 31 out of a sign bit.
    mask |= 1u << layer;
  }
  return mask;
}

}  // namespace engine
