// The game as it ships: its catalogue names built levels with their pictures, a new player goes
// from the loading screen straight into the first of them, and a returning player meets the menu
// with a tile per level and plays another from it.
#include <algorithm>
#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/scene/Objects.h"
#include "engine/sdk/SdkModule.h"
#include "engine/ui/Image.h"
#include "game/shell/LevelButton.h"
#include "game/shell/LevelButtonManager.h"
#include "game/shell/LevelDatabase.h"
#include "game/shell/SceneBasedImageSwitcher.h"
#include "tests/game/shell/SceneTransitionFixture.h"
#include "tests/support/TestRuntime.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PrefsStore.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;
using engine::testing::TestRuntime;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ShippedGameTest : public ::testing::Test {
 protected:
  ShippedGameTest() {
    test.runtime().FindModule<engine::SdkModule>()->settings() = engine::ParseServicesSettings(
        R"({"analytics": {"remoteValues": {}}, "consent": {"formRequired": false}})", "shipped game test services");
  }

  std::shared_ptr<LevelDatabase> ShippedCatalogue() {
    return test.runtime().assets.Load<LevelDatabase>("data/LevelDatabase.json");
  }
  // The loading screen from the start to the first scene it opens (the bar fills and waits for
  // the consent step, which a first run begins after 4 s, then 1 s of waits).
  void StartTheGame() {
    ASSERT_TRUE(test.LoadScene("Loading"));
    test.StepSeconds(6.0);
  }
  std::string ActiveScene() { return test.runtime().scenes.GetActiveScene().name(); }
  std::vector<std::string> LevelStarts() {
    return LevelStartsSent(test.runtime().FindModule<engine::SdkModule>()->local().analytics);
  }

  TestRuntime test;
};

TEST_F(ShippedGameTest, EveryCatalogueLevelIsBuiltWithItsThumbnailAndHintPicture) {
  const std::shared_ptr<LevelDatabase> catalogue = ShippedCatalogue();
  ASSERT_NE(catalogue, nullptr);
  ASSERT_FALSE(catalogue->levels.empty());
  EXPECT_EQ(catalogue->levels.front().levelName, "Lv1") << "a new player starts with the doll grooming";
  for (const LevelData& level : catalogue->levels) {
    EXPECT_TRUE(fs::exists(fs::path(TINYTASKS_SOURCE_DIR "/assets/scenes") / (level.levelName + ".json")))
        << level.levelName;
    EXPECT_NE(level.levelThumbnail, nullptr) << level.levelName;
    EXPECT_NE(level.hintSprite, nullptr) << level.levelName;
  }
  EXPECT_THAT(test.Errors(), IsEmpty());
}

// The heads-up display's per-level pictures (SceneBasedImageSwitcher) know every level.
TEST_F(ShippedGameTest, EveryListOfTheLoadingSceneThatPairsScenesWithPicturesHasEveryLevel) {
  ASSERT_TRUE(test.LoadScene("Loading"));
  const std::shared_ptr<LevelDatabase> catalogue = ShippedCatalogue();
  ASSERT_NE(catalogue, nullptr);
  const std::vector<SceneBasedImageSwitcher*> lists = engine::FindObjectsOfType<SceneBasedImageSwitcher>(true);
  ASSERT_FALSE(lists.empty());
  for (const SceneBasedImageSwitcher* list : lists) {
    for (const LevelData& level : catalogue->levels) {
      const auto pair = std::ranges::find(list->sceneImagePairs, level.levelName, &SceneImagePair::sceneName);
      ASSERT_NE(pair, list->sceneImagePairs.end()) << list->name() << " has no picture for " << level.levelName;
      EXPECT_NE(pair->image, nullptr) << list->name() << ": " << level.levelName;
    }
    for (const SceneImagePair& pair : list->sceneImagePairs) {
      EXPECT_TRUE(test.runtime().scenes.HasScene(pair.sceneName)) << list->name() << ": " << pair.sceneName;
    }
  }
}

TEST_F(ShippedGameTest, ANewPlayerGoesFromTheLoadingScreenIntoTheFirstLevel) {
  StartTheGame();
  EXPECT_EQ(ActiveScene(), "Lv1");
  EXPECT_THAT(test.Errors(), IsEmpty());
}

TEST_F(ShippedGameTest, AReturningPlayerMeetsTheMenuAndPlaysAnotherLevelFromIt) {
  test.runtime().prefs.SetInt("Lv1_Unlocked", 1);
  test.runtime().prefs.SetInt("Lv1_Stars", 3);
  StartTheGame();
  ASSERT_EQ(ActiveScene(), "Home");
  const auto* grid = engine::FindObjectOfType<LevelButtonManager>();
  ASSERT_NE(grid, nullptr);
  const std::shared_ptr<LevelDatabase> catalogue = ShippedCatalogue();
  const size_t levels = catalogue->levels.size();
  ASSERT_GE(grid->spawnedObjects.size(), levels);
  for (size_t i = 0; i < levels; ++i) {
    const auto* tile = grid->spawnedObjects[i]->GetComponent<LevelButton>();
    ASSERT_NE(tile, nullptr) << "tile " << i;
    EXPECT_EQ(tile->thumbnailImage->sprite, catalogue->levels[i].levelThumbnail) << catalogue->levels[i].levelName;
  }

  // The last tile lies below the screen once the catalogue is long: the player scrolls down
  // first, as often as the list needs.
  const LevelButton& last = *grid->spawnedObjects[levels - 1]->GetComponent<LevelButton>();
  for (int swipe = 0; swipe < 6 && last.playButton->transform().position().y <= 0.0f; ++swipe) {
    test.DragAlong({engine::Vector2(540, 300), engine::Vector2(540, 1500)}, 20);
    test.StepSeconds(1.5);
  }
  const engine::Vector3 centre = last.playButton->transform().position();
  ASSERT_GT(centre.y, 0.0f) << "the last tile is on the screen";
  test.input().Tap(engine::Vector2(centre.x, centre.y));
  test.StepSeconds(3.0);
  EXPECT_EQ(ActiveScene(), catalogue->levels.back().levelName);
  EXPECT_THAT(LevelStarts(), ElementsAre(catalogue->levels.back().levelName));
  EXPECT_THAT(test.Errors(), IsEmpty());
}

std::vector<std::string> ShippedSceneNames() {
  std::vector<std::string> names;
  for (const auto& file : fs::directory_iterator(TINYTASKS_SOURCE_DIR "/assets/scenes")) {
    if (file.path().extension() == ".json") names.push_back(file.path().stem().string());
  }
  std::ranges::sort(names);
  return names;
}

class ShippedSceneTest : public ShippedGameTest, public ::testing::WithParamInterface<std::string> {};

// Each scene as the game opens it: after the loading scene's keepers, then a second of play.
TEST_P(ShippedSceneTest, LoadsAndRunsWithoutAnErrorLine) {
  ASSERT_TRUE(test.LoadScene("Loading"));
  test.StepSeconds(0.5);
  ASSERT_TRUE(test.LoadScene(GetParam()));
  test.StepSeconds(1.0);
  EXPECT_THAT(test.Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryFile, ShippedSceneTest, ::testing::ValuesIn(ShippedSceneNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace game::testing
