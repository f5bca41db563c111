/*
 * Opens a level by way of the loading scene and reads back what playing it caused: sounds,
 * analytics events and stored progress. OpenLevel comes first, since it fills keeper and checks
 * that the sound player exists, which Played and ExpectOneSavedWin rely on. Its final ClearLog
 * lets later log checks see only what the test itself causes.
 */
#include "tests/game/levels/LevelPlayFixture.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/scene/Objects.h"
#include "engine/sdk/SdkModule.h"
#include "engine/sdk/ServicesSettings.h"
#include "game/shell/AudioManager.h"
#include "game/shell/LevelDatabase.h"
#include "engine/storage/PrefsStore.h"

namespace game::testing {

using namespace engine;

void LevelPlayTest::OpenLevel(const std::string& level, const std::string& next) {
  test.runtime().FindModule<SdkModule>()->settings() = ParseServicesSettings(
      R"({"analytics": {"remoteValues": {}}, "consent": {"formRequired": false}})", level + " test services");
  ASSERT_TRUE(test.LoadScene("Loading"));
  test.StepSeconds(0.5);
  keeper = GameStateChecker::Instance();
  ASSERT_NE(keeper, nullptr);
  ASSERT_NE(AudioManager::Instance(), nullptr);
  auto catalogue = std::make_shared<LevelDatabase>();
  catalogue->levels = {LevelData{.levelName = level}, LevelData{.levelName = next}};
  // Assigned before the level loads, so the level's objects find this catalogue from their first
  // frame.
  keeper->levelDatabase = catalogue;
  ASSERT_TRUE(test.LoadScene(level));
  test.Step();
  EXPECT_THAT(test.Errors(), ::testing::IsEmpty());
  test.ClearLog();
}

GameObject& LevelPlayTest::Object(const std::string& path) {
  GameObject* found = Find(path);
  // Throwing, unlike an ASSERT, also works in a function that returns a reference, and it ends the
  // whole test body.
  if (!found) throw std::runtime_error(path + " is not in the scene");
  return *found;
}

int LevelPlayTest::Played(int sfxIndex) const {
  // Starts are counted by clip name, so effects whose clips share a name are counted together. An
  // index outside the list throws from at().
  const std::string clip = AudioManager::Instance()->sfxSounds.at(static_cast<size_t>(sfxIndex))->name();
  return static_cast<int>(std::count(test.soundsPlayed().begin(), test.soundsPlayed().end(), clip));
}

std::vector<std::string> LevelPlayTest::Events() {
  std::vector<std::string> names;
  for (const RecordedEvent& event : test.runtime().FindModule<SdkModule>()->local().analytics.events()) {
    names.push_back(event.name);
  }
  return names;
}

void LevelPlayTest::ExpectOneSavedWin(const std::string& level, const std::string& next) {
  EXPECT_TRUE(keeper->isPause);
  EXPECT_TRUE(keeper->timeStop);
  EXPECT_EQ(Played(kWinSound), 1) << "exactly one GameWin";
  EXPECT_EQ(test.runtime().prefs.GetInt(level + "_Stars", 0), 3);
  EXPECT_EQ(test.runtime().prefs.GetInt(next + "_Unlocked", 0), 1);
  const std::vector<std::string> events = Events();
  // Counts the plain event name, whichever level it was sent for, so a second win event of that
  // name fails too.
  EXPECT_EQ(std::count(events.begin(), events.end(), "level_complete"), 1);
}

}  // namespace game::testing
