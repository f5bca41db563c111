#pragma once
// The real loading scene's heads-up display, played through taps at its buttons' screen
// positions, over the shell tests' assets with a catalogue chosen by the test (test levels
// "Lv1", "Lv2" and "Lv3"). The services are ready at once; rewarded videos follow the
// "mediation" section the test gives (a watched one by default), and the consent flow has
// started the ad mediation before the test plays.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/scene/Objects.h"
#include "engine/sdk/SdkModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/LevelDatabase.h"
#include "game/shell/LevelProgress.h"
#include "game/shell/SceneSystemManager.h"
#include "game/shell/SceneTransition.h"
#include "tests/game/shell/SceneTransitionFixture.h"
#include "tests/game/shell/ShellSceneFixture.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PrefsStore.h"

namespace game::testing {

constexpr const char* kWatchedVideo = R"({"rewarded": {"seconds": 1, "outcome": "watch"}})";
constexpr const char* kFailingVideo = R"({"rewarded": {"seconds": 1, "outcome": "closeEarly"}})";
constexpr const char* kNoVideo = R"({"rewarded": {"availability": []}, "interstitial": {"availability": []}})";

// A level name and its hint picture's path ("" for none).
struct CatalogueEntry {
  std::string level;
  std::string hintPicture;
};

inline const std::vector<CatalogueEntry> kThreeLevels = {{"Lv1", ""}, {"Lv2", ""}, {"Lv3", ""}};

class HudTest : public ::testing::Test, public ShellRun {
 protected:
  // The loading scene with its long-lived objects, until the ad mediation has started (the
  // consent flow begins after 1 s and waits 3 s on a first run) and the loading screen has
  // opened level 1.
  void StartGame(const char* mediation = kWatchedVideo) {
    test.runtime().FindModule<engine::SdkModule>()->settings() = engine::ParseServicesSettings(
        std::string(R"({"analytics": {"remoteValues": {}}, "consent": {"formRequired": false}, "mediation": )") +
            mediation + "}",
        "hud test services");
    LoadLoadingScene();
    test.StepSeconds(4.6);
    ASSERT_TRUE(test.Logged("Init AdsManager")) << "the consent flow started the ad mediation";
  }

  // Makes the keeper use a catalogue of these entries.
  std::shared_ptr<LevelDatabase> UseCatalogue(const std::vector<CatalogueEntry>& entries) {
    auto catalogue = std::make_shared<LevelDatabase>();
    for (const CatalogueEntry& entry : entries) {
      LevelData data;
      data.levelName = entry.level;
      if (!entry.hintPicture.empty()) data.hintSprite = test.runtime().assets.Load<engine::Sprite>(entry.hintPicture);
      catalogue->levels.push_back(data);
    }
    keeper().levelDatabase = catalogue;
    return catalogue;
  }

  // Marks the catalogue's first level won, as its win does, so the heads-up display's skip
  // button (hidden until then) shows from the next level loaded.
  void HaveWonTheFirstLevel() {
    prefs().SetInt(LevelProgress::UnlockedKey(keeper().levelDatabase->levels.at(0).levelName), 1);
  }

  // Loads a level directly (as the loading screen does) and lets it start.
  void Open(const std::string& scene) {
    Load(scene);
    test.Step();
  }

  // An object of the heads-up display by its path under the keeper ("HUD/WinPanel/Card/NextButton").
  engine::GameObject& Hud(const std::string& path) {
    engine::Transform* found = keeper().transform().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return found->gameObject();
  }
  bool Shown(const std::string& path) { return Hud(path).activeInHierarchy(); }

  // A finger's tap at the middle of the object's rectangle (the heads-up display is an overlay
  // canvas, so its world points are screen points); two frames later the click has happened.
  void Tap(const engine::GameObject& object) {
    ASSERT_NE(dynamic_cast<const engine::RectTransform*>(&object.transform()), nullptr) << object.name()
                                                                                         << " is not on a canvas";
    test.Tap(engine::testing::TestRuntime::CentreOnOverlay(object.transform()));
  }
  void Tap(const std::string& hudPath) { Tap(Hud(hudPath)); }
  // Taps a button that opens a panel, and waits for the panel's pop-in (0.5 s) to end.
  void TapAndSettle(const std::string& hudPath) {
    Tap(hudPath);
    test.StepSeconds(0.6);
  }

  // Lets a requested scene change run: cover (1.5 s), load, uncover delay and shrink.
  void FinishTransition() { test.StepSeconds(2.8); }

  SceneSystemManager& buttons() { return *engine::FindObjectOfType<SceneSystemManager>(); }
  SceneTransition& transition() { return *SceneTransition::Instance(); }
  std::string ActiveScene() { return test.runtime().scenes.GetActiveScene().name(); }
  std::vector<std::string> LevelStarts() {
    return LevelStartsSent(test.runtime().FindModule<engine::SdkModule>()->local().analytics);
  }
  // Store writes of `key` since MarkWrites.
  void MarkWrites() { writesMark = test.prefsWrites().size(); }
  int WritesOf(const std::string& key) const {
    int count = 0;
    for (size_t i = writesMark; i < test.prefsWrites().size(); ++i) count += test.prefsWrites()[i] == key ? 1 : 0;
    return count;
  }

  size_t writesMark = 0;
};

}  // namespace game::testing
