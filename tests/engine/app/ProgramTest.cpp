// The program as a tester runs it: headless, a number of frames, a data directory.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "tests/support/ProgramRun.h"
#include "tests/support/ScratchDirectory.h"

namespace engine::testing {
namespace {

using ::testing::HasSubstr;

class ProgramTest : public ::testing::Test {
 protected:
  // The leading space lets this be appended to other options. GoogleTest builds a new fixture for
  // each test, so every run here starts with a data directory of its own.
  std::string DataDir() const { return " --data-dir " + dataDirectory.string(); }
  ScratchDirectory dataDirectory{"program"};
};

TEST_F(ProgramTest, RunsAnExistingSceneHeadlessForItsFramesAndExitsCleanly) {
  // 60 frames of 1/60 s make about one second of game time, whatever the real speed of the run.
  const ProgramRun run = RunProgram("--headless --frames 60 --fixed-dt 0.0166667" + DataDir());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_FALSE(run.crashed);
  // The files must turn up in the scratch directory, which shows that --data-dir decides where the
  // program writes.
  EXPECT_TRUE(std::filesystem::exists(dataDirectory.path() / "prefs.sqlite"));
  EXPECT_TRUE(std::filesystem::exists(dataDirectory.path() / "tinytasks.log"));
}

TEST_F(ProgramTest, AnUnknownSceneIsAClearErrorAndACleanExit) {
  const ProgramRun run = RunProgram("--headless --frames 10 --scene NoSuchLevel" + DataDir());
  EXPECT_FALSE(run.crashed);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.output, HasSubstr("Scene 'NoSuchLevel' couldn't be loaded"));
}

TEST_F(ProgramTest, AnUnknownLevelIsAClearErrorBeforeAnythingStarts) {
  const ProgramRun run = RunProgram("--headless --frames 10 --level Lv999" + DataDir());
  EXPECT_FALSE(run.crashed);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.output, HasSubstr("tinytasks: --level Lv999: there is no such scene in assets/scenes/"));
}

// The loading scene's keepers start, and the level opens through the scene transition as a tap
// on its tile would: with its "level_start", long before the loading bar could have filled.
TEST_F(ProgramTest, ALevelOpensAsTheLevelGridOpensIt) {
  // 120 frames of 1/60 s give the transition two seconds of game time to reach Lv25.
  const ProgramRun run = RunProgram("--headless --fixed-dt 0.0166667 --frames 120 --level Lv25" + DataDir());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_THAT(run.output, HasSubstr("[info] scene name: Lv25"));
  EXPECT_THAT(run.output, HasSubstr("Event: level_start_Lv25"));
}

TEST_F(ProgramTest, ABadOptionSaysWhatIsWrongInOneLine) {
  const struct {
    const char* arguments;
    const char* line;
  } cases[] = {
      {"--frames many", "tinytasks: --frames needs a whole number of frames, not 'many'\n"},
      {"--scene Home --level Lv1", "tinytasks: --scene and --level can't be used together\n"},
  };
  for (const auto& badOption : cases) {
    const ProgramRun run = RunProgram(badOption.arguments);
    // Exit code 2 marks a command line that can't be understood; an unknown scene or level gives
    // 1.
    EXPECT_EQ(run.exitCode, 2) << badOption.arguments;
    // The whole output is compared, so one extra log line before or after the message fails the
    // case.
    EXPECT_EQ(run.output, badOption.line);
  }
}

TEST_F(ProgramTest, WithoutADisplayTheWindowedRunSaysHowToRunHeadlessInsteadOfHanging) {
  // The second argument goes in front of the program's command line. With the display variables
  // unset no window can open, and a run that hangs is ended by timeout after 20 s with its own
  // non-zero status, which fails the exit code check below.
  const ProgramRun run = RunProgram(DataDir(), "timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_THAT(run.output, HasSubstr("run headless with: tinytasks --headless"));
  EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
}

}  // namespace
}  // namespace engine::testing
