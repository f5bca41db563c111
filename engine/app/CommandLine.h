#pragma once
// The program's options (README.md lists them for testers).
#include <optional>
#include <string>

namespace engine {

struct CommandLine {
  bool headless = false;
  std::string dataDirectory;     // default: $XDG_DATA_HOME/tinytasks or ~/.local/share/tinytasks
  std::string startScene;        // default: the game's first scene
  std::string level;             // the game opens this level as its level grid would
  int frames = -1;               // stop after this many frames; -1 runs until closed
  float fixedDeltaTime = 0.0f;   // > 0: every frame steps exactly this long (deterministic)
  std::string inputScript;
  std::string screenshotPath;
  std::string servicesFile;
  bool help = false;
};

// Parses argv; on a bad option returns nullopt and fills `error` with one line.
std::optional<CommandLine> ParseCommandLine(int argc, const char* const* argv, std::string& error);
const char* CommandLineUsage();
std::string DefaultDataDirectory();

}  // namespace engine
