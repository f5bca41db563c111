#pragma once
// The 32 named layers of the project (assets/config/layers.json), and masks built from them.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerNames {
 public:
  LayerNames();  // the engine's built-in names: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI"
  // Reads {"layers": {"8": "Piece", ...}} from the file; problems are logged, defaults stay.
  void LoadFrom(const std::string& filePath);

  int NameToLayer(std::string_view name) const;  // -1 when unknown
  const std::string& LayerToName(int layer) const;  // "" when unnamed or out of range
  // A mask of the named layers; unknown names are logged and left out.
  uint32_t GetMask(std::initializer_list<std::string_view> names) const;

 private:
  std::array<std::string, 32> names_;
};

}  // namespace engine
