// The whole claw level on its real scene, from the loading scene to the saved win: three dolls
// dropped into the free holes with taps (one missing first and fetched back), each upper body
// off to the pile and the next doll on the paw, the finale putting every upper body back, then
// exactly one GameWin.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "tests/game/levels/claw/ClawFixture.h"

namespace game::testing {
namespace {

using ::testing::IsEmpty;

TEST_F(ClawTest, ThreeDollsDroppedIntoTheHolesThenEveryUpperBodyBackAndOneSavedWin) {
  ASSERT_TRUE(StepUntil([&] { return bool(paw().currentDoll); })) << "the paw brings the first doll";
  EXPECT_EQ(level->completedDolls(), 1) << "the first doll stands in a hole from the start";
  EXPECT_TRUE(level->handGuide->activeSelf());
  EXPECT_EQ(picker().collectedCount(), 1) << "its upper body is on the pile";

  // A miss first: on the ground between the first two holes, fetched back to the paw.
  Doll& first = DollNamed("Doll1");
  ASSERT_TRUE(DropAt(kGroundBetweenFirstHoles));
  ASSERT_TRUE(StepUntil([&] { return picker().isPickingUp(); }, 4.0));
  EXPECT_EQ(Played(Doll::kGroundSound), 1);
  ASSERT_TRUE(StepUntil([&] { return paw().currentDoll.Get() == &first && level->canDropDoll; }, 6.0));
  EXPECT_FALSE(first.isPlacedCorrectly);

  DropIntoHole(1);
  EXPECT_TRUE(first.isPlacedCorrectly);
  EXPECT_FALSE(level->handGuide->activeSelf()) << "gone at the player's first doll";
  DropIntoHole(2);
  DropIntoHole(3);
  EXPECT_EQ(level->completedDolls(), 4);
  EXPECT_EQ(Played(Doll::kPlacedSound), 4);
  EXPECT_TRUE(keeper->timeStop) << "the finale stops the level's time";

  ASSERT_TRUE(StepUntil([&] { return keeper->isPause; }, 15.0)) << "the win";
  EXPECT_TRUE(level->isWin());
  EXPECT_EQ(picker().collectedCount(), 0);
  for (const char* doll : {"FirstDoll", "Doll1", "Doll2", "Doll3"}) {
    EXPECT_TRUE(UpperBodyOn(DollNamed(doll))) << doll << "'s upper body is back on it";
  }
  ExpectOneSavedWin("Lv4", "Lv5");
  test.StepSeconds(3.0);
  EXPECT_EQ(Played(kWinSound), 1);
  EXPECT_TRUE(test.Logged("?? Win Game! ??"));
  EXPECT_THAT(test.Errors(), IsEmpty());
}

}  // namespace
}  // namespace game::testing
