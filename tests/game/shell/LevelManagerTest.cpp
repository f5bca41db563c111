// The menu's fixed layout on a test scene (tests/assets/scenes/FixedLayoutMenu.json: buttons
// "Lv1" to "Lv3", their pictures, the star total and a SwapLv1_2): each button unlocks and shows
// its level, the newest one shakes, new stars fly to the total once, and the remote switch
// trades the first two buttons.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/sdk/SdkModule.h"
#include "engine/ui/Text.h"
#include "game/services/FirebaseInit.h"
#include "game/services/InternetChecker.h"
#include "game/shell/LevelManager.h"
#include "game/shell/LevelProgress.h"
#include "game/shell/StarManager.h"
#include "tests/support/TestRuntime.h"
#include "engine/storage/PrefsStore.h"

namespace game::testing {
namespace {

using engine::testing::TestAssets;
using engine::testing::TestRuntime;
using ::testing::IsEmpty;

// Runs the fixed menu with two services created by hand instead of the loading scene. SetUp makes
// the services, a test then writes the store or the switch, and OpenMenu loads the scene, whose
// buttons act on those values as they start. The store outlives a scene load, so opening the menu
// again plays a second visit. The buttons do not outlive it, so they are found by object name
// after each opening.
class FixedLayoutTest : public ::testing::Test {
 protected:
  // The remote switch lives on FirebaseInit, a long-lived service of the loading scene.
  void SetUp() override {
    // The settings go in before the services exist, so that they start with an empty set of remote
    // values and a test sets the switch itself.
    test.runtime().FindModule<engine::SdkModule>()->settings() =
        engine::ParseServicesSettings(R"({"analytics": {"remoteValues": {}}})", "fixed layout test");
    engine::GameObject::Create("InternetChecker")->AddComponent<InternetChecker>();
    firebase = engine::GameObject::Create("FirebaseInit")->AddComponent<FirebaseInit>();
    // Lets both services start before a test changes FirebaseInit's field.
    test.Step();
  }
  void OpenMenu() {
    // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
    ASSERT_TRUE(test.LoadScene("FixedLayoutMenu"));
    test.Step();
  }
  LevelManager& Button(const std::string& objectName) {
    return *engine::Find(objectName)->GetComponent<LevelManager>();
  }
  engine::PrefsStore& prefs() { return test.runtime().prefs; }
  // Gathers the flying clones anew on each call. The pointers are for immediate use, as a star is
  // gone once it has landed.
  std::vector<engine::GameObject*> Stars() {
    std::vector<engine::GameObject*> stars;
    engine::ForEachSceneObject(false, [&](engine::GameObject& object) {
      if (object.name() == "StarTemplate(Clone)") stars.push_back(&object);
      return true;
    });
    return stars;
  }
  std::string StarTotal() { return engine::Find("Txt_Stars")->GetComponent<engine::Text>()->text; }
  static bool Shakes(TestRuntime& test, const LevelManager& button) {
    bool moved = false;
    // Looks at each of 30 frames, since a shaking button may stand at scale 1 in a single one.
    for (int frame = 0; frame < 30; ++frame) {
      test.Step();
      moved = moved || std::abs(button.transform().localScale().x - 1.0f) > 1e-3f;
    }
    return moved;
  }

  TestRuntime test{TestAssets()};
  FirebaseInit* firebase = nullptr;
};

TEST_F(FixedLayoutTest, EachButtonUnlocksItsLevelAndShowsItsStarsItsPictureAndNoLock) {
  prefs().SetInt("Lv2_Stars", 2);
  OpenMenu();
  for (const char* level : {"Lv1", "Lv2", "Lv3"}) {
    // The default of 0 differs from the expected 1, so a key that was never written fails.
    EXPECT_EQ(prefs().GetInt(LevelProgress::UnlockedKey(level), 0), 1) << level;
  }
  const LevelManager& second = Button("Lv2Button");
  EXPECT_FALSE(second.unlockScene->activeSelf());
  EXPECT_EQ(second.levelButton->GetComponent<engine::Image>()->color, engine::Color::white());
  EXPECT_EQ(second.starImages[0]->sprite, second.filledStar);
  EXPECT_EQ(second.starImages[1]->sprite, second.filledStar);
  EXPECT_EQ(second.starImages[2]->sprite, second.emptyStar);
  const LevelManager& first = Button("Lv1Button");
  // The list is read by level number less one: Lv1's button whitens entry 0 and leaves entry 1
  // tinted otherwise.
  EXPECT_EQ(first.listImagePendingUnlockLv[0]->color, engine::Color::white()) << "level 1's picture is tinted";
  EXPECT_NE(first.listImagePendingUnlockLv[1]->color, engine::Color::white());
  EXPECT_THAT(test.Errors(), IsEmpty());
}

TEST_F(FixedLayoutTest, TheNewestLevelsButtonShakesAndLv1IsTheNewestWhileNothingIsStored) {
  OpenMenu();
  EXPECT_TRUE(Shakes(test, Button("Lv1Button")));
  EXPECT_FALSE(Shakes(test, Button("Lv3Button")));

  prefs().SetString(LevelProgress::JustUnlockedLevelKey, "Lv3");
  // The stored name is taken up only by newly started buttons, so the menu is opened again.
  OpenMenu();
  EXPECT_FALSE(Shakes(test, Button("Lv1Button")));
  EXPECT_TRUE(Shakes(test, Button("Lv3Button")));
}

TEST_F(FixedLayoutTest, NewStarsFlyOneAfterAnotherToTheTotalOnceAndThenTheTotalShows) {
  // Sets up the final sum: 4 stored plus 3 pending make the 7 shown at the end.
  prefs().SetInt("TotalStars", 4);
  LevelManager::SaveLevelProgress("Lv2", 3);  // Lv2_NewStars 3, 3 pending
  ASSERT_EQ(prefs().GetInt("Lv2_NewStars", 0), 3);
  OpenMenu();
  // The default of -1 tells a key set to 0 from one that is missing.
  EXPECT_EQ(prefs().GetInt("Lv2_NewStars", -1), 0) << "cleared as the flight starts, so it plays once";

  const LevelManager& button = Button("Lv2Button");
  const engine::Vector3 from = button.transform().position();
  const engine::Vector3 to = button.starTarget->transform().position();
  // Each star flies for 1 s and is followed by a 0.1 s gap, so the flights start at about 0, 1.1
  // and 2.2 s. The steps below add up to 0.5, 1.05, 1.2, 3.1 and 3.4 s, each well inside a flight
  // or a gap.
  test.StepSeconds(0.5);
  ASSERT_EQ(Stars().size(), 1u);
  const engine::Vector3 halfway = Stars()[0]->transform().position();
  EXPECT_NEAR(halfway.x, (from.x + to.x) / 2, 20.0f);
  EXPECT_NEAR(halfway.y, (from.y + to.y) / 2, 20.0f) << "half way from the button to the total after 0.5 s";

  test.StepSeconds(0.55);  // 1.05 s: the first star has landed, the 0.1 s gap
  EXPECT_EQ(Stars().size(), 0u);
  test.StepSeconds(0.15);
  EXPECT_EQ(Stars().size(), 1u) << "the second star";
  test.StepSeconds(1.9);   // 3.1 s: the third star is still on its way
  EXPECT_EQ(Stars().size(), 1u);
  // Although 4 stars are already stored, the label is not filled until the last flight is over.
  EXPECT_EQ(StarTotal(), "0");
  test.StepSeconds(0.3);   // 3.4 s: 3 x (1 s + 0.1 s) are over
  EXPECT_EQ(Stars().size(), 0u);
  EXPECT_EQ(StarTotal(), "7");
  EXPECT_EQ(StarManager::GetPendingStars(), 0);

  // The new-star count is now 0 in the store, so the reopened menu has nothing to fly.
  OpenMenu();
  test.StepSeconds(0.5);
  EXPECT_EQ(Stars().size(), 0u) << "a second visit flies nothing";
}

TEST_F(FixedLayoutTest, WithTheRemoteSwitchOnTheFirstTwoButtonsTradePlacesAndLevels) {
  // Set before the menu opens, because the exchange happens as its buttons start.
  firebase->isSwapLv1_2 = true;
  OpenMenu();
  // The objects keep their names while their places, level names and labels are exchanged, so
  // "Lv1Button" still finds the same object, now opening Lv2.
  engine::GameObject* first = engine::Find("Lv1Button");
  engine::GameObject* second = engine::Find("Lv2Button");
  EXPECT_EQ(second->transform().GetSiblingIndex(), 0) << "lv2 takes lv1's place in the layout";
  EXPECT_EQ(first->transform().GetSiblingIndex(), 1);
  EXPECT_EQ(first->GetComponent<LevelManager>()->levelName, "Lv2");
  EXPECT_EQ(second->GetComponent<LevelManager>()->levelName, "Lv1");
  EXPECT_EQ(first->transform().Find("Label")->GetComponent<engine::Text>()->text, "2");
  EXPECT_EQ(second->transform().Find("Label")->GetComponent<engine::Text>()->text, "1");
  // Nothing is stored, so Lv1 is the newest level; its name now belongs to the second button, and
  // the shake follows the name rather than the object.
  EXPECT_TRUE(Shakes(test, *second->GetComponent<LevelManager>())) << "the exchanged name is the newest, Lv1";
  EXPECT_EQ(first->GetComponent<LevelManager>()->listImagePendingUnlockLv[0]->color, engine::Color::white())
      << "a button's picture stays its own: its level number is exchanged back";
}

// The counterpart of the exchange: the switch is left untouched, and both place and names must
// stay as the scene has them.
TEST_F(FixedLayoutTest, WithTheRemoteSwitchOffTheLayoutStaysAsPlaced) {
  OpenMenu();
  EXPECT_EQ(engine::Find("Lv1Button")->transform().GetSiblingIndex(), 0);
  EXPECT_EQ(Button("Lv1Button").levelName, "Lv1");
  EXPECT_EQ(Button("Lv2Button").levelName, "Lv2");
}

}  // namespace
}  // namespace game::testing
