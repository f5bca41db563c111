/*
 * Holds the layer names in a list whose index is the layer's id, and fills it from a JSON file.
 * Loading appends to the list, skipping bad entries one by one, and looks each name up first so
 * that none is stored twice.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

SortingLayers::SortingLayers() : names_{"Default"} {}

void SortingLayers::LoadFrom(const std::string& filePath) {
  std::ifstream in(filePath);
  if (!in) return;
  // With exceptions turned off, malformed JSON comes back as a discarded value, which the next
  // check catches.
  const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
  if (file.is_discarded() || !file.is_object() || !file.contains("layers") || !file["layers"].is_array()) {
    LogError(filePath + ": expected {\"layers\": [\"Default\", ...]}");
    return;
  }
  const nlohmann::json& layers = file["layers"];
  if (layers.empty() || layers[0] != "Default") {
    LogError(filePath + ": the first sorting layer must be \"Default\"");
  }
  for (size_t i = 0; i < layers.size(); ++i) {
    const std::string where = filePath + ": layers[" + std::to_string(i) + "]: ";
    if (!layers[i].is_string() || layers[i].get<std::string>().empty()) {
      LogError(where + "expected a layer name");
      continue;
    }
    const std::string name = layers[i].get<std::string>();
    // The constructor already put "Default" at id 0. Skipped entries take no id: ["Default",
    // "Pieces", "", "Effects"] gives Effects id 2, not 3.
    if (name == "Default") continue;
    if (NameToID(name) >= 0) {
      LogError(where + "'" + name + "' is listed twice");
      continue;
    }
    names_.push_back(name);
  }
}

int SortingLayers::NameToID(std::string_view name) const {
  auto it = std::find(names_.begin(), names_.end(), name);
  return it == names_.end() ? -1 : static_cast<int>(it - names_.begin());
}

const std::string& SortingLayers::IDToName(int id) const {
  // The result is a reference, so the empty name needs storage that outlives the call.
  static const std::string none;
  return id >= 0 && id < count() ? names_[static_cast<size_t>(id)] : none;
}

}  // namespace engine
