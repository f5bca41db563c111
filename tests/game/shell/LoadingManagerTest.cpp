// The loading screen: it waits for the analytics start (also one that ended before it looked),
// fills its bar over at least the fill time at 30 frames per second, and opens the first level
// for a new player or "Home" for one who has won it, directly and without "level_start".
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Objects.h"
#include "engine/sdk/SdkModule.h"
#include "game/services/FirebaseInit.h"
#include "game/services/UMP.h"
#include "game/shell/LoadingManager.h"
#include "game/shell/SceneTransition.h"
#include "tests/game/shell/LevelButtonManagerFixture.h"
#include "engine/storage/PrefsStore.h"

namespace game::testing {
namespace {

using ::testing::IsEmpty;

struct BarCase {
  double elapsed;
  float fillTime;
  float loadProgress;
  float value;
  const char* label;
};

TEST(LoadingBarTest, TheBarIsTheSlowerOfTheFillAndTheLoadAndItsLabelRoundsHalvesUp) {
  const BarCase cases[] = {
      {0.0, 3.0f, 0.9f, 0.0f, "0%"},
      {1.5, 3.0f, 0.9f, 0.5f, "50%"},
      {0.375, 3.0f, 0.9f, 0.125f, "13%"},    // 12.5 rounds away from zero, not to the even 12
      {1.875, 3.0f, 0.9f, 0.625f, "63%"},    // 62.5: 63, not 62
      {2.625, 3.0f, 0.9f, 0.875f, "88%"},
      {3.0, 3.0f, 0.9f, 1.0f, "100%"},
      {9.0, 3.0f, 0.9f, 1.0f, "100%"},       // clamped
      {2.0, 3.0f, 0.45f, 0.5f, "50%"},       // a slow load holds the bar at its own progress
      {2.0, 0.0f, 0.9f, 1.0f, "100%"},       // no fill time: the load alone
      {2.0, 0.0f, 0.0f, 0.0f, "0%"},
  };
  for (const BarCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "elapsed " << c.elapsed << ", fill " << c.fillTime << ", load " << c.loadProgress);
    const float value = LoadingManager::BarValue(c.elapsed, c.fillTime, c.loadProgress);
    EXPECT_FLOAT_EQ(value, c.value);
    EXPECT_EQ(LoadingManager::PercentLabel(value), c.label);
  }
}

class LoadingSceneStartTest : public HomeMenuTest {
 protected:
  // Loads the real loading scene and notes the unscaled time at which the analytics start ends.
  void StartTheGame() {
    ASSERT_TRUE(test.LoadScene("Loading"));
    FirebaseInit* firebase = FirebaseInit::Instance();
    ASSERT_NE(firebase, nullptr);
    firebase->OnFirebaseReady.Add([this] { readyAt = test.runtime().time.unscaledTime; });
    manager = engine::FindObjectOfType<LoadingManager>();
    ASSERT_NE(manager, nullptr);
  }
  // Steps until `seconds` after the analytics start ended.
  void StepUntilAfterReady(double seconds) {
    while (readyAt < 0.0 && test.runtime().time.unscaledTime < 5.0) test.Step();
    ASSERT_GE(readyAt, 0.0) << "the analytics start ended";
    test.StepSeconds(readyAt + seconds - test.runtime().time.unscaledTime);
  }

  // Steps until the consent step has ended (a first run waits 3 s before it asks).
  void StepUntilConsentSettled() {
    for (int frame = 0; frame < 600 && !UMP::Instance()->consentSettled(); ++frame) test.Step();
    ASSERT_TRUE(UMP::Instance()->consentSettled());
  }
  float Bar() const { return manager->slider->value(); }

  double readyAt = -1.0;
  LoadingManager* manager = nullptr;
};

TEST_F(LoadingSceneStartTest, ANewPlayerSeesTheBarFillAndGoesStraightIntoTheFirstLevel) {
  StartTheGame();
  StepUntilAfterReady(0.1);
  EXPECT_EQ(test.runtime().targetFrameRate, 30) << "30 frames per second while loading";
  EXPECT_EQ(manager->sceneToLoad, "Lv1");

  StepUntilAfterReady(1.5);
  EXPECT_NEAR(manager->slider->value(), 0.5f, 0.02f) << "the bar takes the fill time (3 s) to fill";
  EXPECT_EQ(manager->percentText->text, LoadingManager::PercentLabel(manager->slider->value()));

  StepUntilAfterReady(3.1);  // the fill is over, the consent step is not
  ASSERT_FALSE(UMP::Instance()->consentSettled());
  EXPECT_FLOAT_EQ(Bar(), LoadingManager::kAwaitingConsentValue) << "short of full while it waits";
  StepUntilConsentSettled();
  test.Step();
  EXPECT_FLOAT_EQ(Bar(), 1.0f);
  EXPECT_EQ(manager->percentText->text, "100%");
  test.StepSeconds(0.9);  // two waits of 0.5 s
  EXPECT_EQ(ActiveScene(), "Loading");

  test.StepSeconds(0.2);
  EXPECT_EQ(ActiveScene(), "Lv1");
  EXPECT_EQ(test.runtime().targetFrameRate, 60) << "60 once the game is let in";
  EXPECT_FALSE(SceneTransition::Instance()->isTransitioning) << "the first scene opens without the cover";
  EXPECT_THAT(LevelStarts(), IsEmpty()) << "and without a level_start";
  EXPECT_THAT(test.Errors(), IsEmpty());
}

TEST_F(LoadingSceneStartTest, APlayerWhoHasUnlockedTheFirstLevelStartsInTheMenu) {
  prefs().SetInt("Lv1_Unlocked", 1);
  StartTheGame();
  StepUntilConsentSettled();
  test.StepSeconds(1.2);
  EXPECT_EQ(ActiveScene(), "Home");
  EXPECT_THAT(LevelStarts(), IsEmpty());
}

// A first run's consent form shows over the loading screen, whose bar stops short of full
// until it is answered; a consent step that never ends holds the game only for a while.
TEST_F(LoadingSceneStartTest, TheConsentFormIsAnsweredOnTheLoadingScreen) {
  test.runtime().FindModule<engine::SdkModule>()->settings() = engine::ParseServicesSettings(
      R"({"analytics": {"remoteValues": {}}, "consent": {"formRequired": true, "answer": "ask"}})", "consent form test");
  StartTheGame();
  StepUntilAfterReady(8.0);
  ASSERT_NE(engine::Find("ConsentForm"), nullptr) << "the form waits for its answer";
  EXPECT_EQ(ActiveScene(), "Loading");
  EXPECT_EQ(manager->percentText->text, "90%");
  test.runtime().FindModule<engine::SdkModule>()->local().consent.AnswerForm(true);
  test.StepSeconds(1.3);
  EXPECT_EQ(ActiveScene(), "Lv1");
  EXPECT_THAT(test.Errors(), IsEmpty());
}

TEST_F(LoadingSceneStartTest, AConsentStepThatNeverEndsHoldsTheGameOnlyForAWhile) {
  test.runtime().FindModule<engine::SdkModule>()->settings() = engine::ParseServicesSettings(
      R"({"analytics": {"remoteValues": {}}, "consent": {"neverAnswer": ["Update"]}})", "silent consent test");
  StartTheGame();
  StepUntilAfterReady(manager->fillTime + LoadingManager::kConsentWaitLimitSeconds - 0.2);
  EXPECT_EQ(ActiveScene(), "Loading");
  test.StepSeconds(1.4);
  EXPECT_EQ(ActiveScene(), "Lv1");
  EXPECT_TRUE(test.Logged("LoadingManager: the consent step has not ended, so the game opens without waiting for it"));
}

struct FirstSceneCase {
  const char* name;
  std::vector<std::string> catalogue;
  const char* unlocked;  // a level stored as unlocked, or nullptr
  const char* opened;
  const char* warning;   // "" when none
  friend void PrintTo(const FirstSceneCase& c, std::ostream* os) { *os << c.name; }
};

class FirstSceneTest : public LoadingSceneStartTest, public ::testing::WithParamInterface<FirstSceneCase> {};

// A loading screen that starts only after the analytics start has ended (the ready event is
// long gone) still loads, and picks its first scene by the catalogue and the store.
TEST_P(FirstSceneTest, ALateLoadingScreenStillLoadsAndPicksItsFirstScene) {
  const FirstSceneCase& c = GetParam();
  if (c.unlocked) prefs().SetInt(std::string(c.unlocked) + "_Unlocked", 1);
  StartTheGame();
  engine::DestroyImmediate(&manager->gameObject());
  StepUntilAfterReady(0.2);
  ASSERT_TRUE(FirebaseInit::Instance()->hasStartEnded());
  test.ClearLog();

  engine::GameObject* late = engine::GameObject::Create("LateLoadingManager");
  late->SetActive(false);
  auto* loading = late->AddComponent<LoadingManager>();
  loading->fillTimeStart = 0.25f;
  loading->levelDatabase = Catalogue(c.catalogue);
  late->SetActive(true);
  StepUntilConsentSettled();
  test.StepSeconds(1.4);
  EXPECT_EQ(ActiveScene(), c.opened);
  if (*c.warning) {
    EXPECT_TRUE(test.Logged(c.warning));
  } else {
    EXPECT_THAT(test.Errors(), IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Catalogues, FirstSceneTest,
    ::testing::Values(
        FirstSceneCase{"FreshStore", {"Lv2", "Lv1"}, nullptr, "Lv2", ""},
        FirstSceneCase{"FirstLevelUnlocked", {"Lv2", "Lv1"}, "Lv2", "Home", ""},
        FirstSceneCase{"OnlyALaterLevelUnlocked", {"Lv2", "Lv1"}, "Lv1", "Lv2", ""},
        FirstSceneCase{"EmptyCatalogue", {}, nullptr, "Home", ""},
        FirstSceneCase{"FirstLevelNotInTheBuild", {"Lv77"}, nullptr, "Home",
                       "LoadingManager: the first level 'Lv77' is not in assets/scenes/, so the game opens 'Home'"}),
    [](const ::testing::TestParamInfo<FirstSceneCase>& info) { return info.param.name; });

}  // namespace
}  // namespace game::testing
