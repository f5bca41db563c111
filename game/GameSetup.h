#pragma once
// What the engine's application needs to know about the game: where it starts and which
// modules it runs with.
#include "engine/app/Application.h"

namespace game {

engine::GameSetup MakeGameSetup();

}  // namespace game
