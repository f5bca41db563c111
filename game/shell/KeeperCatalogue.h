#pragma once
// The level catalogue as the level state keeper holds it, for the scene-aware widgets that ask
// it at every scene load. Null, after a warning naming `user`, when there is no keeper or it
// holds no catalogue.
#include <memory>
#include <string_view>

#include "game/shell/LevelDatabase.h"

namespace game {

std::shared_ptr<LevelDatabase> KeeperCatalogue(std::string_view user);

}  // namespace game
