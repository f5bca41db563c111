// Tiny Tasks: the program.
#include <cstdio>

#include "engine/app/Application.h"
#include "game/GameSetup.h"

// Exits with 2 and a message on stderr when the arguments do not parse, with 0 after help,
// otherwise with RunApplication's result.
int main(int argc, char** argv) {
  std::string error;
  auto options = engine::ParseCommandLine(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "tinytasks: %s\n", error.c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(engine::CommandLineUsage(), stdout);
    return 0;
  }
  return engine::RunApplication(*options, game::MakeGameSetup());
}
