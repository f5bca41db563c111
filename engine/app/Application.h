#pragma once
// The program's main loop: a window (or the offscreen driver with --headless), platform events
// into input, a wall-clock or fixed step, and a clean exit on the window's close, --frames, or a
// quit request.
#include <functional>
#include <string>

#include "engine/app/CommandLine.h"

namespace engine {

class Runtime;

struct GameSetup {
  std::string firstScene;                                 // where the game starts
  // Adds the game's modules and takes the game's options; false (after its own error line)
  // ends the program with exit code 1 before the first scene.
  std::function<bool(Runtime&, const CommandLine&)> install;
};

// Returns the process exit code.
int RunApplication(const CommandLine& options, const GameSetup& game);

}  // namespace engine
