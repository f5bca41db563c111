// The whole fish and ropes level on its real scene, from the loading scene to the saved win:
// every rope cut with a fast swipe as its fish turns at the end of its swing, the fish of the
// third stage's left hook caught by the lower hook on its way and cut again, every doll fed,
// stage after stage, then exactly one GameWin.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/Skeleton.h"
#include "tests/game/levels/fish_ropes/FishRopesFixture.h"

namespace game::testing {
namespace {

using ::testing::IsEmpty;

TEST_F(FishRopesTest, EveryDollOfTheFourStagesFedThenOneSavedWin) {
  ASSERT_EQ(HangingFish().size(), 1u) << "the first stage's fish hangs from its hook";

  FeedFrom("Hook1");
  EXPECT_EQ(Part<engine::Skeleton>("Stage1/Dolls/Doll1").CurrentAnimationName(), "eat");
  EXPECT_TRUE(Part<engine::SpriteRenderer>("Stage1/Dolls/Doll1/Heart").enabled()) << "a fed doll shows its heart";
  ASSERT_TRUE(StageShows(1)) << "the second stage 3 s later";
  EXPECT_FALSE(level->listGame[0]->activeSelf());
  EXPECT_TRUE(level->listGame[1]->activeSelf());
  EXPECT_EQ(Played(Lv9_GameManager::kStageDoneSound), 1);
  FeedFrom("Hook1");
  FeedFrom("Hook2");
  ASSERT_TRUE(StageShows(2));
  FishController* relayed = FishOn("Hook1");
  ASSERT_NE(relayed, nullptr);
  const int caught = Played(FishController::kCaughtSound);
  CutAtSwingEnd(*relayed);
  ASSERT_TRUE(StepUntil([&] { return FishOn("Hook2") == relayed; }, 3.0)) << "the lower hook catches the falling fish";
  EXPECT_FALSE(relayed->isCut);
  EXPECT_EQ(Played(FishController::kCaughtSound), caught + 1);
  FeedFrom("Hook2");
  FeedFrom("Hook3");
  ASSERT_TRUE(StageShows(3));
  FeedFrom("Hook1");
  FeedFrom("Hook2");
  FeedFrom("Hook3");
  ASSERT_TRUE(StepUntil([&] { return level->isWin(); }, 4.0)) << "the win after the fourth stage";

  EXPECT_EQ(Played(FishController::kEatenSound), 8);
  EXPECT_EQ(Played(Lv9_GameManager::kStageDoneSound), 4);
  EXPECT_EQ(Played(FishController::kGroundSound), 0) << "no fish was lost";
  ExpectOneSavedWin("Lv9", "Lv10");
  test.StepSeconds(3.0);
  EXPECT_EQ(Played(kWinSound), 1);
  EXPECT_EQ(test.CountLogged("Ch\xef\xbf\xbd" "c m?ng! WIn"), 1);
  EXPECT_THAT(test.Errors(), IsEmpty());
}

}  // namespace
}  // namespace game::testing
