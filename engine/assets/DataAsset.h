#pragma once
// DataAsset: a registered record loaded from a JSON file in assets/data/ (the level catalogue,
// tables). The file names its type: {"type": "LevelDatabase", "fields": {...}}.
#include "engine/assets/Asset.h"

namespace engine {

class DataAsset : public Asset {
 public:
  ~DataAsset() override = default;
  // A record the game changes while it runs keeps its changes for the whole run.
  bool releasableWhenUnused() const final { return false; }
};

}  // namespace engine
