// The level grid of the real "Home": tiles, filler and coming-soon tile from the catalogue,
// the content sized to its rows, and the pending stars confirmed into the total shown.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "engine/ui/RectTransform.h"
#include "game/shell/StarManager.h"
#include "tests/game/shell/LevelButtonManagerFixture.h"
#include "engine/storage/PrefsStore.h"

namespace game::testing {
namespace {

using ::testing::IsEmpty;

// Opens the real menu over catalogues of chosen length and checks what the grid built, through its
// content's children and its list of spawned objects, and what became of the stored stars. Stored
// values have to be in place before the menu opens, since the pending stars are added to the total
// as it shows. A grid pointer is good only for the menu it was found in, so a test that leaves and
// comes back looks it up again.
struct GridCase {
  int levels;
  int children;
  bool filler;
  friend void PrintTo(const GridCase& c, std::ostream* os) { *os << c.levels << " levels"; }
};

class GridSizeTest : public HomeMenuTest, public ::testing::WithParamInterface<GridCase> {};

// Seven levels give 7 tiles, a filler and the coming-soon tile: 9 children in (9 + 1) / 2 = 5
// rows, so the height is 30 + 80 + 5 x 540 + 4 x 40 = 2970.
TEST_P(GridSizeTest, OneTilePerLevelAFillerAfterAnOddCountAndTheComingSoonTileLast) {
  const GridCase& c = GetParam();
  OpenHome(NumberedCatalogue(c.levels));
  engine::Transform& content = *grid->contentParent;
  ASSERT_EQ(content.childCount(), c.children);
  for (int i = 0; i < c.levels; ++i) {
    EXPECT_NE(content.GetChild(i)->GetComponent<LevelButton>(), nullptr) << "tile " << i;
  }
  // The child right after the last level tile is the filler for an odd count; for an even one it
  // is already the coming-soon tile, the same child the next line checks.
  EXPECT_EQ(content.GetChild(c.levels)->gameObject().name(), c.filler ? "FillerTile(Clone)" : "ComingSoonTile(Clone)");
  EXPECT_EQ(content.GetChild(c.children - 1)->gameObject().name(), "ComingSoonTile(Clone)");
  EXPECT_EQ(grid->spawnedObjects.size(), static_cast<size_t>(c.children));

  // Two tiles a row: the content is as tall as its rows, so the list scrolls to the last one.
  const int rows = (c.children + 1) / 2;
  // Casting to a reference throws if the content has no RectTransform, so the test fails rather
  // than reading a null pointer.
  auto& rect = dynamic_cast<engine::RectTransform&>(content);
  EXPECT_FLOAT_EQ(rect.rect().height, 30.0f + 80.0f + rows * 540.0f + (rows - 1) * 40.0f);
  EXPECT_THAT(test.Errors(), IsEmpty());
}

// Covers an odd and an even count, a single level, and an empty catalogue, where the coming-soon
// tile stands alone.
INSTANTIATE_TEST_SUITE_P(Catalogues, GridSizeTest,
                         ::testing::Values(GridCase{7, 9, true}, GridCase{8, 9, false}, GridCase{1, 3, true},
                                           GridCase{0, 1, false}),
                         [](const ::testing::TestParamInfo<GridCase>& info) {
                           return std::to_string(info.param.levels) + "Levels";
                         });

TEST_F(HomeMenuTest, ARebuildReplacesTheTilesInsteadOfAddingToThem) {
  OpenHome(NumberedCatalogue(3));
  // A Ref turns false when its object is destroyed, so it can be tested after the rebuild, where a
  // plain pointer would dangle.
  const engine::Ref<engine::GameObject> firstTile = grid->spawnedObjects.front();
  grid->ResetSpawnedButtons();
  test.Step();
  EXPECT_FALSE(firstTile) << "the old tiles are destroyed";
  // Three tiles, a filler and the coming-soon tile; adding to the old ones would give 10.
  EXPECT_EQ(grid->contentParent->childCount(), 5);
}

TEST_F(HomeMenuTest, PendingStarsAreConfirmedIntoTheTotalWhenTheMenuShows) {
  prefs().SetInt(StarManager::TotalStarsKey, 4);
  prefs().SetInt(StarManager::PendingStarsKey, 5);
  OpenHome();
  ASSERT_NE(StarTotalLabel(), nullptr);
  EXPECT_EQ(StarTotalLabel()->text, "9");
  EXPECT_EQ(StarManager::GetTotalStars(), 9);
  EXPECT_EQ(StarManager::GetPendingStars(), 0);
}

TEST_F(HomeMenuTest, BackFromAWonLevelTheMenuShowsItsStarsAndTheNewTotal) {
  OpenHome();
  PlayLv1ToItsWin();
  ASSERT_EQ(StarManager::GetPendingStars(), 3);
  ASSERT_NE(SceneTransition::Instance(), nullptr);
  ASSERT_TRUE(SceneTransition::Instance()->LoadScene("Home"));
  test.StepSeconds(1.6);  // covered, loaded, the grid built on its first frame
  ASSERT_EQ(ActiveScene(), "Home");
  // The grid found by OpenHome went away with the first menu, so Tile needs the new one.
  grid = engine::FindObjectOfType<LevelButtonManager>();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(StarTotalLabel()->text, "3");
  EXPECT_EQ(StarManager::GetPendingStars(), 0);
  const LevelButton& won = Tile(0);
  for (const auto& star : won.starImages) EXPECT_EQ(star->sprite, won.filledStar);
  // The list must match exactly: the return to the menu is the only level start sent.
  EXPECT_THAT(LevelStarts(), ::testing::ElementsAre("Home"));
}

}  // namespace
}  // namespace game::testing
