#pragma once
// A headless run of the real loading scene over the shell tests' assets (ShellTestAssets: the
// game's assets plus test levels "Lv1" and "Lv2", a test "Home" and a two-level catalogue), with
// the services scripted to be ready at once and to ask for no consent, and a record of every
// sound started.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioModule.h"
#include "engine/sdk/SdkModule.h"
#include "game/framework/QRVSoundManagement.h"
#include "game/shell/AudioManager.h"
#include "game/shell/GameStateChecker.h"
#include "game/shell/StickerManager.h"
#include "tests/game/shell/ShellTestAssets.h"
#include "tests/support/TestRuntime.h"

namespace game::testing {

using engine::testing::TestRuntime;

struct StartedSound {
  std::string source;  // the source's object name
  std::string clip;
};

// One run of the game; a test that restarts the game makes two.
class ShellRun {
 public:
  explicit ShellRun(TestRuntime::Options options = {}) : test(WithShellAssets(options, assets)) {
    engine::SdkModule& sdk = *test.runtime().FindModule<engine::SdkModule>();
    sdk.settings() = engine::ParseServicesSettings(
        R"({"analytics": {"remoteValues": {}}, "consent": {"formRequired": false}})", "shell test services");
    engine::Audio().soundStarted.Add([this](const engine::AudioSource& source, const engine::AudioClip& clip) {
      started.push_back({source.gameObject().name(), clip.name()});
    });
  }

  // Loads the loading scene and runs it until the services are ready.
  void LoadLoadingScene() {
    ASSERT_TRUE(test.LoadScene("Loading"));
    test.StepSeconds(0.5);
  }
  void Load(const std::string& scene) { ASSERT_TRUE(test.LoadScene(scene)); }
  // Plays the test level "Lv1" until its script has called GameWin (after 2 s of game time).
  void PlayLv1ToItsWin() {
    Load("Lv1");
    test.StepSeconds(2.0);
    ASSERT_FALSE(keeper().isPause) << "not won yet";
    test.StepFrames(2);
    ASSERT_TRUE(keeper().isPause) << "the level called GameWin";
  }

  GameStateChecker& keeper() { return *GameStateChecker::Instance(); }
  AudioManager& audio() { return *AudioManager::Instance(); }
  engine::PrefsStore& prefs() { return test.runtime().prefs; }
  float timeScale() { return test.runtime().time.timeScale; }

  std::vector<std::string> ClipsStartedOn(const std::string& sourceName) const {
    std::vector<std::string> clips;
    for (const StartedSound& sound : started) {
      if (sound.source == sourceName) clips.push_back(sound.clip);
    }
    return clips;
  }

  ShellTestAssets assets;
  TestRuntime test;
  std::vector<StartedSound> started;

 private:
  static TestRuntime::Options WithShellAssets(TestRuntime::Options options, const ShellTestAssets& assets) {
    options.assetsDirectory = assets.directory();
    return options;
  }
};

class ShellSceneTest : public ::testing::Test, public ShellRun {};

}  // namespace game::testing
