#pragma once
// SortingLayers: the named sorting layers, in drawing order, from assets/config/sorting-layers.json:
//   { "layers": ["Default", "Pieces", "Effects"] }
// "Default" is always the first (value 0); a file without it, or with a repeated name, is
// reported and its usable names kept. A layer's id is its value (its position in the list), so
// ids are stable as long as the list only grows at its end.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
 public:
  SortingLayers();  // only "Default"
  // Problems are logged with the file; a missing file leaves only "Default".
  void LoadFrom(const std::string& filePath);

  // -1 for an unknown name.
  int NameToID(std::string_view name) const;
  // "" for an unknown id.
  const std::string& IDToName(int id) const;
  int count() const { return static_cast<int>(names_.size()); }

 private:
  std::vector<std::string> names_;
};

}  // namespace engine
