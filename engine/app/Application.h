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
  std::function<void(Runtime&, const CommandLine&)> install;  // adds the game's modules
};

// Returns the process exit code.
int RunApplication(const CommandLine& options, const GameSetup& game);

}  // namespace engine
