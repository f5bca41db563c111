// The princess room's own rules on the real scene: the chest's squash follows its authored
// scale, the gate that holds the chest until the first three pieces are in (and lifts once),
// the lid's nudge, and taps that give nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "tests/game/levels/princess/PrincessFixture.h"

namespace game::testing {
namespace {

using ::testing::IsEmpty;

// Only x is read, so a squash that changed y alone would go unnoticed by these tests.
float Scale(const engine::GameObject& object) { return object.transform().localScale().x; }

TEST_F(PrincessTest, TheChestSquashesFromItsAuthoredScaleAndStartsOverWithEachTap) {
  engine::GameObject& chest = *room->chest;
  // Read before the first tap, because every later expectation is a multiple of this untouched
  // scale.
  const float authored = Scale(chest);
  // At an authored scale of 1, a squash that set an absolute scale would look the same as one that
  // multiplies, and the checks below would prove nothing.
  ASSERT_NE(authored, 1.0f) << "the scene's chest is authored at another scale than 1";
  TapChest(0);
  EXPECT_EQ(Scale(chest), authored) << "opening the lid gives no piece and no squash";
  TapChest(0);
  EXPECT_NEAR(Scale(chest), authored * Room_Manager::kSquashAtOnce, 1e-4f);
  test.StepSeconds(0.3);
  TapChest(0);  // within half a second: the squash starts over
  // 0.65 s after the first squash but only 0.35 s after the second: a squash that had not started
  // over would be past its half second here. The next 0.2 s brings the second to 0.55 s, hence the
  // resting scale.
  test.StepSeconds(0.35);
  EXPECT_NEAR(Scale(chest), authored * Room_Manager::kSquashAtOnce, 1e-4f);
  test.StepSeconds(0.2);
  EXPECT_NEAR(Scale(chest), authored * Room_Manager::kSquashAfter, 1e-4f) << "it rests there after the last tap";
}

TEST_F(PrincessTest, TheFirstPiecesPlacedBeforeTheGateIsReachedLiftItWithoutAHold) {
  engine::Skeleton& lid = *room->skeletonAnimationBox;
  // The first tap only opens the lid, so four taps give three pieces.
  for (int i = 0; i < 4; ++i) TapChest();
  test.StepSeconds(kFlightSeconds);
  for (const char* name : {"Window", "Rug", "Bed"}) CarryHome(name);
  EXPECT_TRUE(room->isCheckCorrectPiecesBeforeContinue);
  test.StepSeconds(0.5);
  EXPECT_EQ(lid.CurrentAnimationName(0), Room_Manager::kUnbox) << "the restore runs once though the lid never went";
  EXPECT_NEAR(Scale(lid.gameObject()), 1.0f, 1e-4f);
  TapChest();
  EXPECT_EQ(room->currentPieceIndex, 4);
  EXPECT_FALSE(test.Logged(Room_Manager::kGateLog));
}

TEST_F(PrincessTest, TheGateRefusesEveryTapWhileItHoldsAndOnlyUntilTheFirstPiecesAreIn) {
  for (int i = 0; i < 4; ++i) TapChest();
  test.StepSeconds(kFlightSeconds);
  CarryHome("Bed");
  CarryHome("Window");  // two of the three
  // Three pieces are out and two are home, so both taps are refused: the index stays at 3 and the
  // log grows by one each time.
  TapChest();
  TapChest();
  EXPECT_EQ(room->currentPieceIndex, 3);
  EXPECT_EQ(test.CountLogged(Room_Manager::kGateLog), 2) << "logged with each refusal";
  CarryHome("Rug");
  test.StepSeconds(0.6);
  TapChest();
  EXPECT_EQ(room->currentPieceIndex, 4);
}

TEST_F(PrincessTest, AGateLargerThanTheRoomNeverHoldsTheChest) {
  room->requiredCorrectPiecesBeforeContinue = 20;
  // One tap to open and nine for pieces leave the index at 9, though no piece has been carried
  // home.
  for (int i = 0; i < 10; ++i) TapChest();
  EXPECT_EQ(room->currentPieceIndex, 9);
  EXPECT_FALSE(test.Logged(Room_Manager::kGateLog));
  test.StepSeconds(0.5);
  EXPECT_FALSE(room->chest->activeSelf());
}

TEST_F(PrincessTest, TheLidNudgesEveryFiveSecondsExceptWhileItIsGone) {
  engine::Skeleton& lid = *room->skeletonAnimationBox;
  TapChest(0);
  test.StepSeconds(3.5);
  EXPECT_EQ(lid.CurrentAnimationName(0), Room_Manager::kUnbox);
  test.StepSeconds(0.6);  // 4 s after the start
  EXPECT_EQ(lid.CurrentAnimationName(0), Room_Manager::kUnboxHint);
  for (int i = 0; i < 4; ++i) TapChest();  // three pieces, then a refusal
  EXPECT_EQ(lid.CurrentAnimationName(0), Room_Manager::kUnboxDisappear);
  // Long enough for two nudge periods to pass.
  test.StepSeconds(10.0);
  EXPECT_EQ(lid.CurrentAnimationName(0), Room_Manager::kUnboxDisappear) << "no nudge while the lid is gone";
}

TEST_F(PrincessTest, TapsWhilePausedDoNothing) {
  keeper->isPause = true;
  TapChest();
  EXPECT_FALSE(room->isChestOpen);
  keeper->isPause = false;
  // The same tap works once the pause ends, so it was the pause that stopped the first one, not a
  // missed touch.
  TapChest();
  EXPECT_TRUE(room->isChestOpen);
  EXPECT_THAT(test.Errors(), IsEmpty());
}

}  // namespace
}  // namespace game::testing
