// The game as it ships: its catalogue names built levels with their pictures, a new player goes
// from the loading screen straight into the first of them, and a returning player meets the menu
// with a tile per level and plays another from it.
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
#include "tests/game/shell/SceneTransitionFixture.h"
#include "tests/support/TestRuntime.h"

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
  // The loading screen from the start to the first scene it opens (ready, 3 s of bar, 1 s of waits).
  void StartTheGame() {
    ASSERT_TRUE(test.LoadScene("Loading"));
    test.StepSeconds(4.6);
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

  const LevelButton& last = *grid->spawnedObjects[levels - 1]->GetComponent<LevelButton>();
  const engine::Vector3 centre = last.playButton->transform().position();
  test.input().Tap(engine::Vector2(centre.x, centre.y));
  test.StepSeconds(3.0);
  EXPECT_EQ(ActiveScene(), catalogue->levels.back().levelName);
  EXPECT_THAT(LevelStarts(), ElementsAre(catalogue->levels.back().levelName));
  EXPECT_THAT(test.Errors(), IsEmpty());
}

}  // namespace
}  // namespace game::testing
