#pragma once
// LevelDatabase: the level catalogue, a data asset (data/LevelDatabase.json) listing the levels
// in play order. Entries 0 and 1 are "levels 1 and 2", which the shell treats specially; entry 0
// also decides the first scene after the loading screen. A level is found by its scene name:
// the first entry whose levelName equals it (so a repeated name reaches only its first entry).
#include <string_view>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "game/shell/LevelData.h"

namespace game {

class LevelDatabase : public engine::DataAsset {
 public:
  std::vector<LevelData> levels;

  // The index of the first entry named `levelName`, or -1 when the catalogue does not hold it.
  int IndexOf(std::string_view levelName) const;
  // The entry that follows `levelName` in play order; null for the last level and for a level
  // the catalogue does not hold.
  const LevelData* NextLevelAfter(std::string_view levelName) const;
};

}  // namespace game
