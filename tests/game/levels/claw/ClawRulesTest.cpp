// When a tap drops the paw's doll, and what becomes of a doll's 3 s miss check once it counts or
// is fetched.
#include <gtest/gtest.h>

#include "engine/scene/Objects.h"
#include "engine/ui/RectTransform.h"

#include "tests/game/levels/claw/ClawFixture.h"

namespace game::testing {
namespace {

// A finger held on the screen is a tap on every frame. From the start, while the paw still
// brings its first doll, those taps drop nothing and only use up the drop; the paw may drop 0.5 s
// after it reaches its carrying height, and the held finger drops the doll on that frame.
TEST_F(ClawTest, AFingerHeldFromTheStartDropsTheDollTheMomentThePawMay) {
  ASSERT_FALSE(paw().currentDoll) << "the first doll's upper body is still on its way to the pile";
  Press(kTapPoint);
  EXPECT_FALSE(level->canDropDoll);
  ASSERT_TRUE(StepUntil([&] { return bool(paw().currentDoll); }));
  Doll& doll = *paw().currentDoll;
  ASSERT_TRUE(StepUntil([&] { return paw().transform().position().y <= Lv51_CatHand::kCarryHeight; }, 1.0));
  const double reached = test.runtime().time.time;
  ASSERT_TRUE(StepUntil([&] { return doll.isFalling; }, 2.0));
  EXPECT_NEAR(test.runtime().time.time - reached, Lv51_CatHand::kCanDropDelay, 0.05);
  EXPECT_TRUE(test.Logged("candrop Doll"));
  EXPECT_FALSE(level->canDropDoll);
  Release();
}

TEST_F(ClawTest, TapsWaitForThePauseToEnd) {
  ASSERT_TRUE(StepUntil([&] { return test.Logged("candrop Doll") && paw().currentDoll; }));
  Doll& doll = *paw().currentDoll;
  keeper->isPause = true;
  Tap(kTapPoint, 5);
  EXPECT_FALSE(doll.isFalling) << "paused";
  EXPECT_TRUE(level->canDropDoll);
  keeper->isPause = false;
  Tap(kTapPoint);
  EXPECT_TRUE(doll.isFalling) << "the tap after the pause";
}

// A tap on the HUD's pause button (or the first run's consent form) is meant for the shell: it
// does not let the paw's doll fall.
TEST_F(ClawTest, ATapOnThePauseButtonDoesNotDropTheDoll) {
  ASSERT_TRUE(StepUntil([&] { return test.Logged("candrop Doll") && paw().currentDoll; }));
  Doll& doll = *paw().currentDoll;
  const auto& button = *engine::Find("GameStateChecker/HUD/PauseButton")->GetComponent<engine::RectTransform>();
  test.Press(engine::Vector2(button.TransformPoint(engine::Vector3(button.rect().center()))));
  test.Step();
  test.Release();
  test.Step();
  ASSERT_TRUE(keeper->isPause) << "the tap reached the pause button";
  EXPECT_FALSE(doll.isFalling);
  EXPECT_TRUE(level->canDropDoll);
}

// A doll's miss check is left over from its drop: once the doll counts, or a fetch has begun, it
// is cancelled, so it never takes a doll out of its hole or off the paw later.
TEST_F(ClawTest, AMissCheckNeverOutlivesTheDollsPlacementOrItsFetch) {
  Doll& doll = *level->dolls.front();
  ASSERT_TRUE(DropAt(kHoleX[2]));
  EXPECT_TRUE(doll.IsInvoking("CheckTimeMissDoll"));
  ASSERT_TRUE(StepUntil([&] { return doll.isPlacedCorrectly; }, 3.0));
  EXPECT_FALSE(doll.IsInvoking("CheckTimeMissDoll")) << "cancelled as it lands in the hole";
  doll.CheckTimeMissDoll();
  EXPECT_FALSE(picker().isPickingUp()) << "a placed doll is never fetched";

  ASSERT_TRUE(StepUntil([&] { return paw().currentDoll && level->canDropDoll; }, 8.0));
  Doll& missed = *paw().currentDoll;
  ASSERT_TRUE(DropAt(kGroundBetweenFirstHoles));
  ASSERT_TRUE(StepUntil([&] { return picker().isPickingUp(); }, 4.0));
  EXPECT_FALSE(missed.IsInvoking("CheckTimeMissDoll")) << "cancelled as the fetch begins";
  ASSERT_TRUE(StepUntil([&] { return paw().currentDoll.Get() == &missed; }, 4.0));
  test.StepSeconds(4.0);
  EXPECT_EQ(paw().currentDoll.Get(), &missed) << "left on the paw";
  EXPECT_FALSE(picker().isPickingUp());
}

TEST_F(ClawTest, WinGameTwiceWinsOnce) {
  level->WinGame();
  level->WinGame();
  test.StepSeconds(1.0);
  EXPECT_EQ(Played(kWinSound), 1);
  EXPECT_EQ(test.CountLogged("?? Win Game! ??"), 1);
}

}  // namespace
}  // namespace game::testing
