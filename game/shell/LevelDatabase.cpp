/*
 * Looks levels up by a linear scan in list order and registers the list as the asset's one field.
 */
#include "game/shell/LevelDatabase.h"

#include "engine/scene/TypeRegistry.h"

namespace game {

int LevelDatabase::IndexOf(std::string_view levelName) const {
  for (size_t i = 0; i < levels.size(); ++i) {
    if (levels[i].levelName == levelName) return static_cast<int>(i);
  }
  return -1;
}

const LevelData* LevelDatabase::NextLevelAfter(std::string_view levelName) const {
  const int index = IndexOf(levelName);
  // With three levels, index 1 gives entry 2, while index 2 gives null because 3 is past the end.
  if (index < 0 || index + 1 >= static_cast<int>(levels.size())) return nullptr;
  return &levels[static_cast<size_t>(index) + 1];
}

namespace {
[[maybe_unused]] const auto registration =
    engine::RegisterType<LevelDatabase>("LevelDatabase").Field("levels", &LevelDatabase::levels);
}  // namespace

}  // namespace game
