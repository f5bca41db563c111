// Every committed winning input script, tests/game/levels/<level folder>/LvN-win.input.json,
// wins its level when run as the program, the way docs/input-script.md tells a tester to run
// it: the game's shell, then the level opened as the level grid opens it, with the real win
// panel, stars, saves and events. A new level's script is found by its name; nothing here
// changes when a level lands.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/storage/PrefsStore.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ScratchDirectory.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kWinScriptSuffix = "-win.input.json";
// How long a win script runs after its last step ends (docs/input-script.md).
constexpr double kSecondsAfterTheLastStep = 10.0;

struct WinScript {
  std::string level;  // "Lv25" from "Lv25-win.input.json"
  fs::path path;
};

void PrintTo(const WinScript& script, std::ostream* out) { *out << script.level << " (" << script.path << ")"; }

std::vector<WinScript> CommittedWinScripts() {
  std::vector<WinScript> scripts;
  for (const auto& folder : fs::directory_iterator(TINYTASKS_SOURCE_DIR "/tests/game/levels")) {
    if (!folder.is_directory()) continue;
    for (const auto& file : fs::directory_iterator(folder.path())) {
      const std::string name = file.path().filename().string();
      if (!name.ends_with(kWinScriptSuffix)) continue;
      scripts.push_back({name.substr(0, name.size() - std::string_view(kWinScriptSuffix).size()), file.path()});
    }
  }
  std::ranges::sort(scripts, {}, &WinScript::level);
  return scripts;
}

// The frames of 1/60 s from the start until kSecondsAfterTheLastStep after the last step ends
// (a drag ends at its time plus its duration).
int FramesToRun(const fs::path& script) {
  std::ifstream file(script);
  const nlohmann::json document = nlohmann::json::parse(file, nullptr, false);
  double end = 0.0;
  if (document.is_object() && document.contains("steps") && document["steps"].is_array()) {
    for (const nlohmann::json& step : document["steps"]) {
      end = std::max(end, step.value("time", 0.0) + step.value("duration", 0.0));
    }
  }
  return static_cast<int>(std::ceil((end + kSecondsAfterTheLastStep) * 60.0));
}

// The levels named by the "level_complete" events in the data directory's events file.
std::vector<std::string> CompletedLevels(const fs::path& dataDirectory) {
  std::vector<std::string> levels;
  std::ifstream events(dataDirectory / "analytics-events.jsonl");
  for (std::string line; std::getline(events, line);) {
    const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    if (!event.is_object() || event.value("name", "") != "level_complete") continue;
    for (const nlohmann::json& parameter : event.value("parameters", nlohmann::json::array())) {
      if (parameter.value("name", "") == "level_name") levels.push_back(parameter.value("value", ""));
    }
  }
  return levels;
}

class LevelWinScriptTest : public ::testing::TestWithParam<WinScript> {};

TEST_P(LevelWinScriptTest, WinsItsLevelWhenRunAsTheProgram) {
  const WinScript& script = GetParam();
  const engine::testing::ScratchDirectory data("win-script");
  const engine::testing::ProgramRun run = engine::testing::RunProgram(
      "--headless --fixed-dt 0.0166667 --level " + script.level + " --input " + script.path.string() +
      " --frames " + std::to_string(FramesToRun(script.path)) + " --data-dir " + data.string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_THAT(CompletedLevels(data.path()), ::testing::ElementsAre(script.level)) << run.output;
  const engine::PrefsStore store((data.path() / "prefs.sqlite").string());
  EXPECT_GE(store.GetInt(script.level + "_Stars", 0), 1) << "the store holds no stars for " << script.level;
}

INSTANTIATE_TEST_SUITE_P(Committed, LevelWinScriptTest, ::testing::ValuesIn(CommittedWinScripts()),
                         [](const ::testing::TestParamInfo<WinScript>& info) { return info.param.level; });

TEST(LevelWinScripts, EveryCatalogueLevelHasOne) {
  std::vector<std::string> scripted;
  for (const WinScript& script : CommittedWinScripts()) scripted.push_back(script.level);
  std::ifstream file(TINYTASKS_SOURCE_DIR "/assets/data/LevelDatabase.json");
  const nlohmann::json catalogue = nlohmann::json::parse(file, nullptr, false);
  ASSERT_TRUE(catalogue.is_object());
  for (const nlohmann::json& level : catalogue["fields"]["levels"]) {
    EXPECT_THAT(scripted, ::testing::Contains(level.value("levelName", "")));
  }
}

}  // namespace
}  // namespace game::testing
