// The shell's shipped content: the loading scene builds without a problem, the sound lists hold
// what the game's code plays, and every sound and picture of the shell loads cleanly.
#include <filesystem>
#include <set>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Objects.h"
#include "game/framework/QRVSoundManagement.h"
#include "game/shell/AudioManager.h"
#include "game/shell/GameStateChecker.h"
#include "tests/support/TestRuntime.h"
#include "engine/assets/AssetDatabase.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;
using engine::testing::TestRuntime;

const fs::path kAssets = TINYTASKS_SOURCE_DIR "/assets";

// Collects the message of each log entry whose level is anything but Info, in log order. An empty
// result means that nothing above plain information was logged in the entries read.
std::vector<std::string> ProblemsIn(const TestRuntime& test) {
  std::vector<std::string> problems;
  for (const engine::LogEntry& entry : test.log()) {
    if (entry.level != engine::LogLevel::Info) problems.push_back(entry.message);
  }
  return problems;
}

// The framework builds a new fixture for each test, so each one starts with its own runtime and
// loads the scene itself.
class ShellContentTest : public ::testing::Test {
 protected:
  TestRuntime test;
};

TEST_F(ShellContentTest, TheLoadingSceneBuildsWithoutAProblemAndRunsWithoutAnError) {
  ASSERT_TRUE(test.LoadScene("Loading"));
  // Checked before any time passes, so a message here comes from building the scene; after the
  // second of play only errors count.
  EXPECT_THAT(ProblemsIn(test), ::testing::IsEmpty()) << "every field and reference of the file is sound";
  test.StepSeconds(1.0);
  EXPECT_THAT(test.Errors(), ::testing::IsEmpty());
  // An assertion rather than an expectation, because the next lines dereference the instance.
  ASSERT_NE(GameStateChecker::Instance(), nullptr);
  EXPECT_EQ(GameStateChecker::Instance()->starImages.size(), 3u);
  EXPECT_EQ(GameStateChecker::Instance()->timerText->text, "Endless");
}

TEST_F(ShellContentTest, TheAudioManagerHoldsEveryEffectATrackListAndTheWinMusic) {
  ASSERT_TRUE(test.LoadScene("Loading"));
  const AudioManager& audio = *AudioManager::Instance();
  // Stops the test on a wrong size, since fixed indices up to 19 are read below.
  ASSERT_EQ(audio.sfxSounds.size(), 33u) << "indices 0 to 32";
  // A set keeps one copy of a repeated name: if two indices held the same clip, 32 names would
  // remain and the count below would fail.
  std::set<std::string> names;
  for (const auto& clip : audio.sfxSounds) {
    ASSERT_NE(clip, nullptr);
    EXPECT_LT(clip->length(), 3.0f) << clip->name() << " is an effect";
    names.insert(clip->name());
  }
  EXPECT_EQ(names.size(), 33u) << "every index sounds different";
  EXPECT_EQ(audio.sfxSounds[0]->name(), "correct");
  EXPECT_EQ(audio.sfxSounds[1]->name(), "win");
  EXPECT_EQ(audio.sfxSounds[19]->name(), "pick_up");
  ASSERT_GE(audio.musicSounds.size(), 3u);
  for (const auto& track : audio.musicSounds) {
    ASSERT_NE(track, nullptr);
    // Effects must be shorter than 3 s and tracks longer than 10 s, so a clip put into the wrong
    // list fails on its length.
    EXPECT_GT(track->length(), 10.0f) << track->name();
  }
  ASSERT_NE(audio.musicWinSounds, nullptr);
  EXPECT_TRUE(audio.musicSource->loop);
  EXPECT_FALSE(audio.sfxSource->loop);
}

TEST_F(ShellContentTest, TheNamedSoundPlayerHoldsEveryNameTheGamePasses) {
  ASSERT_TRUE(test.LoadScene("Loading"));
  const QRVSoundManagement& player = *QRVSoundManagement::instance();
  std::set<std::string> names, looping;
  for (const QRVSound& sound : player.sounds) {
    EXPECT_NE(sound.clip, nullptr) << sound.name;
    names.insert(sound.name);
    if (sound.loop) looping.insert(sound.name);
  }
  // These play once. Presence is checked separately, because a missing name would also pass the
  // check that it does not loop.
  for (const char* name : {"Pick Up", "Drop", "Correct", "Open Makeup Box", "Show Items", "Snap"}) {
    EXPECT_TRUE(names.contains(name)) << name;
    EXPECT_FALSE(looping.contains(name)) << name;
  }
  // One check is enough here: a name enters the looping set only from a listed sound, so finding
  // it proves both that it exists and that it loops.
  for (const char* scrub : {"Scrub", "Water", "Sew", "Spray"}) EXPECT_TRUE(looping.contains(scrub)) << scrub;
}

TEST_F(ShellContentTest, EverySoundAndShellPictureLoadsCleanly) {
  // Counts the files tried, because empty folders would run no check in the loops and pass; at
  // least 61 files are required.
  int loaded = 0;
  for (const char* folder : {"audio/sfx", "audio/music"}) {
    for (const auto& entry : fs::directory_iterator(kAssets / folder)) {
      // The database is asked for a path relative to the assets directory, so the folder is joined
      // to the bare file name.
      const std::string path = std::string(folder) + "/" + entry.path().filename().string();
      EXPECT_NE(test.runtime().assets.Load<engine::AudioClip>(path), nullptr) << path;
      ++loaded;
    }
  }
  for (const auto& entry : fs::directory_iterator(kAssets / "sprites/shell")) {
    const std::string path = "sprites/shell/" + entry.path().filename().string();
    EXPECT_NE(test.runtime().assets.Load<engine::Sprite>(path), nullptr) << path;
    ++loaded;
  }
  EXPECT_GT(loaded, 60);
  // A file can load and still leave a message in the log, which the null checks above would not
  // notice.
  EXPECT_THAT(ProblemsIn(test), ::testing::IsEmpty()) << "no unknown fields, no clipping";
}

}  // namespace
}  // namespace game::testing
