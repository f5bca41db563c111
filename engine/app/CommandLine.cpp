#include "engine/app/CommandLine.h"

#include <cstdlib>
#include <string_view>

namespace engine {

namespace {
bool ParseNumber(std::string_view text, double& out) {
  char* end = nullptr;
  // strtod needs a terminated string, which a string_view does not promise.
  const std::string copy(text);
  out = std::strtod(copy.c_str(), &end);
  // The whole text must be used up: "12x" stops at the x and fails. Empty text needs its own test,
  // since strtod would stop at once on the terminator and look finished.
  return !copy.empty() && end && *end == '\0';
}
}  // namespace

const char* CommandLineUsage() {
  return "Usage: tinytasks [options]\n"
         "  --headless          run without a window or audio device\n"
         "  --data-dir DIR      where saves, the log and the events file go\n"
         "  --scene NAME        start in this scene instead of the loading screen\n"
         "  --level NAME        start the game's shell and open this level as the level grid does\n"
         "  --frames N          quit after N frames\n"
         "  --fixed-dt S        step every frame by exactly S seconds\n"
         "  --input FILE        play a scripted input file (docs/input-script.md)\n"
         "  --screenshot PATH   write the last frame to PATH as PNG\n"
         "  --services FILE     services configuration (ads, consent, analytics stand-ins)\n"
         "  --help              show this text\n";
}

std::string DefaultDataDirectory() {
  // A variable that is set but empty counts as unset. With neither variable the directory is
  // relative to the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/tinytasks";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/tinytasks";
  return "tinytasks-data";
}

std::optional<CommandLine> ParseCommandLine(int argc, const char* const* argv, std::string& error) {
  CommandLine options;
  options.dataDirectory = DefaultDataDirectory();
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    const auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = std::string(option) + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string text;
    double number = 0.0;
    if (option == "--headless") {
      options.headless = true;
    } else if (option == "--help" || option == "-h") {
      options.help = true;
    } else if (option == "--data-dir") {
      if (!value(options.dataDirectory)) return std::nullopt;
    } else if (option == "--scene") {
      if (!value(options.startScene)) return std::nullopt;
    } else if (option == "--level") {
      if (!value(options.level)) return std::nullopt;
    } else if (option == "--input") {
      if (!value(options.inputScript)) return std::nullopt;
    } else if (option == "--screenshot") {
      if (!value(options.screenshotPath)) return std::nullopt;
    } else if (option == "--services") {
      if (!value(options.servicesFile)) return std::nullopt;
    } else if (option == "--frames") {
      if (!value(text)) return std::nullopt;
      if (!ParseNumber(text, number) || number < 0 || number != static_cast<int>(number)) {
        error = "--frames needs a whole number of frames, not '" + text + "'";
        return std::nullopt;
      }
      options.frames = static_cast<int>(number);
    } else if (option == "--fixed-dt") {
      if (!value(text)) return std::nullopt;
      if (!ParseNumber(text, number) || number <= 0 || number > 1) {
        error = "--fixed-dt needs seconds between 0 and 1, not '" + text + "'";
        return std::nullopt;
      }
      options.fixedDeltaTime = static_cast<float>(number);
    } else {
      error = "unknown option '" + std::string(option) + "' (see --help)";
      return std::nullopt;
    }
  }
  if (!options.startScene.empty() && !options.level.empty()) {
    error = "--scene and --level can't be used together";
    return std::nullopt;
  }
  return options;
}

}  // namespace engine
