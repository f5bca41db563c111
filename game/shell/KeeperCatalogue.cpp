/*
 * Looks up the level catalogue through the GameStateChecker singleton and shares ownership of it,
 * so a caller's copy stays valid even if the keeper goes away.
 */
#include "game/shell/KeeperCatalogue.h"

#include <string>

#include "engine/core/Log.h"
#include "game/shell/GameStateChecker.h"

namespace game {

std::shared_ptr<LevelDatabase> KeeperCatalogue(std::string_view user) {
  const GameStateChecker* keeper = GameStateChecker::Instance();
  if (keeper && keeper->levelDatabase) return keeper->levelDatabase;
  // The parentheses are needed because + binds tighter than ?:; the choice tells a missing keeper
  // from one without a catalogue.
  engine::LogWarning(std::string(user) + (keeper ? ": the GameStateChecker holds no levelDatabase"
                                                 : ": no GameStateChecker (the loading scene holds it) to take the "
                                                   "level catalogue from"));
  return nullptr;
}

}  // namespace game
