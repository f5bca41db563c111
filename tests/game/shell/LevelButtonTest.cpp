// A tile of the real menu grid: its number, thumbnail and stored stars, the shake of the newest
// level, and a tap that opens the level once however often it is tapped.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "engine/render/Sprite.h"
#include "game/shell/LevelProgress.h"
#include "tests/game/shell/LevelButtonManagerFixture.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PrefsStore.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Whether the tile's scale has moved off 1 at some frame of the next half second.
bool Shakes(TestRuntime& test, const LevelButton& tile) {
  // Checks every frame, as a shaking tile can pass through scale 1 at any single one. It does not
  // stop at the first movement, so each call takes the same 30 frames.
  bool moved = false;
  for (int frame = 0; frame < 30; ++frame) {
    test.Step();
    const engine::Vector3 scale = tile.transform().localScale();
    moved = moved || std::abs(scale.x - 1.0f) > 1e-3f || std::abs(scale.y - 1.0f) > 1e-3f;
  }
  return moved;
}

TEST_F(HomeMenuTest, TilesShowTheirNumberThumbnailAndTheStarsOfTheStore) {
  // Nothing is stored for Lv1, which covers the default of no stars.
  auto catalogue = NumberedCatalogue(3);
  const auto thumbnail = test.runtime().assets.Load<engine::Sprite>("sprites/menu/thumb_Lv2.svg");
  // Index 1 is Lv2; the sprite is set before the menu opens, because the tiles are built from the
  // catalogue then.
  catalogue->levels[1].levelThumbnail = thumbnail;
  prefs().SetInt("Lv2_Stars", 3);
  prefs().SetInt("Lv3_Stars", 2);
  OpenHome(catalogue);

  const int expectedStars[] = {0, 3, 2};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE("tile " + std::to_string(i + 1));
    const LevelButton& tile = Tile(i);
    EXPECT_EQ(tile.indexLv, static_cast<int>(i) + 1);
    EXPECT_EQ(tile.levelNameText->text, std::to_string(i + 1));
    EXPECT_FALSE(tile.lockedOverlay->activeSelf()) << "every level is open";
    ASSERT_EQ(tile.starImages.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
      EXPECT_TRUE(tile.starImages[k]->gameObject().activeSelf());
      // With 2 stars stored, images 0 and 1 are filled and image 2 is empty. The images stay
      // active in either case; only their sprite differs.
      EXPECT_EQ(tile.starImages[k]->sprite, static_cast<int>(k) < expectedStars[i] ? tile.filledStar : tile.emptyStar)
          << "star " << k;
    }
  }
  EXPECT_EQ(Tile(1).thumbnailImage->sprite, thumbnail);
  EXPECT_THAT(test.Errors(), IsEmpty());
}

// shakingTile counts from 1, like the level names, so that 0 can mean that no tile shakes.
struct ShakeCase {
  const char* name;
  const char* justUnlocked;  // nullptr: not stored
  int shakingTile;           // 0: none
  friend void PrintTo(const ShakeCase& c, std::ostream* os) { *os << c.name; }
};

class NewestTileTest : public HomeMenuTest, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(NewestTileTest, OnlyTheNewestUnlockedLevelsTileShakes) {
  const ShakeCase& c = GetParam();
  // A null pointer leaves the key out of the store altogether, which is a different case from
  // storing a name that matches no tile.
  if (c.justUnlocked) prefs().SetString(LevelProgress::JustUnlockedLevelKey, c.justUnlocked);
  OpenHome(NumberedCatalogue(4));
  // The tiles are watched one after another, 30 frames each, so the fourth is first looked at
  // after 90 frames: the shake has to go on that long to be seen.
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(Shakes(test, Tile(i)), static_cast<int>(i) + 1 == c.shakingTile) << "tile " << i + 1;
  }
}

// With nothing stored the first level counts as the newest, while a stored name outside the four
// listed levels shakes nothing.
INSTANTIATE_TEST_SUITE_P(Stored, NewestTileTest,
                         ::testing::Values(ShakeCase{"NothingStored", nullptr, 1}, ShakeCase{"Lv3", "Lv3", 3},
                                           ShakeCase{"ALevelNotListed", "Lv9", 0}),
                         [](const ::testing::TestParamInfo<ShakeCase>& info) { return info.param.name; });

TEST_F(HomeMenuTest, ATapOnATileOpensItsLevelWithTimeRunning) {
  OpenHome();  // the test catalogue: Lv1, Lv2
  test.StepSeconds(0.5);
  // A slowed clock stands in for time left changed by an earlier scene; the check for 1 below
  // shows that opening a level resets it.
  test.runtime().time.timeScale = 0.25f;
  Tap(Tile(1));
  // The click takes effect two frames after the tap; only then can the transition be under way.
  test.StepFrames(2);
  ASSERT_TRUE(SceneTransition::Instance()->isTransitioning);
  test.StepSeconds(1.6);
  EXPECT_EQ(ActiveScene(), "Lv2");
  EXPECT_FLOAT_EQ(timeScale(), 1.0f);
  EXPECT_THAT(LevelStarts(), ElementsAre("Lv2"));
}

TEST_F(HomeMenuTest, TwoTapsAFractionOfASecondApartOpenOneLevelAndSendOneLevelStart) {
  OpenHome();
  test.StepSeconds(0.5);
  int loads = 0;
  // Added after the menu has opened, so the loads of the loading scene and of "Home" are not
  // counted.
  test.runtime().scenes.sceneLoaded.Add([&](engine::Scene&) { ++loads; });
  Tap(Tile(0));
  test.StepSeconds(0.3);
  // The second tap falls within the 1.5 s cover of the first change. It aims at another tile, so
  // the active scene also tells which of the two taps won.
  Tap(Tile(1));
  test.StepSeconds(2.0);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(ActiveScene(), "Lv1");
  EXPECT_THAT(LevelStarts(), ElementsAre("Lv1"));
}

TEST_F(HomeMenuTest, WithoutASceneTransitionATapOpensNothing) {
  test.runtime().prefs.SetInt("Lv1_Unlocked", 1);
  // OpenHome would bring in the loading scene and its SceneTransition, so "Home" is loaded
  // directly and the grid looked up by hand.
  Load("Home");  // the menu alone, as `--scene Home` starts it
  test.StepSeconds(0.2);
  grid = engine::FindObjectOfType<LevelButtonManager>();
  ASSERT_NE(grid, nullptr);
  // Makes sure the message checked below comes from the tap and not from loading the menu.
  test.ClearLog();
  Tap(Tile(0));
  test.StepFrames(3);
  EXPECT_TRUE(test.Logged("No SceneTransition (it stands in the loading scene), so 'Lv1' is not opened"));
  EXPECT_EQ(ActiveScene(), "Home");
}

}  // namespace
}  // namespace game::testing
