// The program as a tester runs it: headless, a number of frames, a data directory.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "BuildPaths.h"

namespace {

using ::testing::HasSubstr;

struct ProgramRun {
  int exitCode = -1;
  bool crashed = false;
  std::string output;
};

ProgramRun RunProgram(const std::string& arguments) {
  ProgramRun run;
  const std::string command = std::string(TINYTASKS_BINARY) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  size_t read = 0;
  while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, read);
  const int status = pclose(pipe);
  run.crashed = WIFSIGNALED(status);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dataDirectory = std::filesystem::temp_directory_path() /
                    ("tinytasks-program-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                     "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dataDirectory);
  }
  void TearDown() override { std::filesystem::remove_all(dataDirectory); }
  std::string DataDir() const { return " --data-dir " + dataDirectory.string(); }
  std::filesystem::path dataDirectory;
};

TEST_F(ProgramTest, RunsAnExistingSceneHeadlessForItsFramesAndExitsCleanly) {
  const ProgramRun run = RunProgram("--headless --frames 60 --fixed-dt 0.0166667" + DataDir());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_FALSE(run.crashed);
  EXPECT_TRUE(std::filesystem::exists(dataDirectory / "prefs.sqlite"));
  EXPECT_TRUE(std::filesystem::exists(dataDirectory / "tinytasks.log"));
}

TEST_F(ProgramTest, AnUnknownSceneIsAClearErrorAndACleanExit) {
  const ProgramRun run = RunProgram("--headless --frames 10 --scene NoSuchLevel" + DataDir());
  EXPECT_FALSE(run.crashed);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.output, HasSubstr("Scene 'NoSuchLevel' couldn't be loaded"));
}

TEST_F(ProgramTest, ABadOptionSaysWhatIsWrongInOneLine) {
  const ProgramRun run = RunProgram("--frames many");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.output, "tinytasks: --frames needs a whole number of frames, not 'many'\n");
}

TEST_F(ProgramTest, WithoutADisplayTheWindowedRunSaysHowToRunHeadlessInsteadOfHanging) {
  const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ";
  const std::string command = noDisplay + TINYTASKS_BINARY + DataDir() + " 2>&1";
  FILE* pipe = popen(("timeout 20 " + command).c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[512];
  size_t read = 0;
  while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, read);
  const int status = pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
  EXPECT_THAT(output, HasSubstr("run headless with: tinytasks --headless"));
  EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
}

}  // namespace
