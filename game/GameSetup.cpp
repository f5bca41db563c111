/*
 * Builds the engine's setup by value, with "Loading" as the first scene.
 */
#include "game/GameSetup.h"

namespace game {

engine::GameSetup MakeGameSetup() {
  engine::GameSetup setup;
  setup.firstScene = "Loading";
  return setup;
}

}  // namespace game
