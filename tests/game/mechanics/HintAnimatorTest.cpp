// The idle hint: its cycle and the idle clock, quiet while its item is dragged, stopped by a
// press, and what it does to a stuck item and to a press pop.
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "game/mechanics/HintAnimator.h"
#include "game/mechanics/SnapToTargetDraggable.h"
#include "tests/game/mechanics/MechanicsTestSupport.h"
#include "engine/time/TimeState.h"

namespace game::testing {
namespace {

using namespace engine;

// MakeHint fills both pointers, so each test calls it before touching hint; item stays null unless
// the draggable was asked for.
class HintAnimatorTest : public MechanicsTest {
 protected:
  // The hint's clock starts at the element's first frame, which is the next one.
  HintAnimator& MakeHint(bool draggable = false) {
    // The area is centred on (350, 350), the point the tests press and the x a finished cycle must
    // return to.
    RectTransform& rect = MakeRect("Lipstick", canvas->transform(), Rect(300, 300, 100, 100));
    rect.gameObject().AddComponent<Image>();
    if (draggable) item = rect.gameObject().AddComponent<SnapToTargetDraggable>();
    hint = rect.gameObject().AddComponent<HintAnimator>();
    test.Step();
    return *hint;
  }
  // The game time at which the next cycle starts, stepping at most `limit` seconds.
  double NextCycleStart(double limit = 20.0) {
    // The limit keeps a hint that never starts from hanging the run: the loop gives up and returns
    // the late time, which then misses the caller's expected value. A hint already active returns
    // the current time at once.
    const double end = Time().time + limit;
    while (!hint->isHintActive && Time().time < end) test.Step();
    return Time().time;
  }
  // There is no time limit here, so the loop relies on the cycle ending by itself. With no cycle
  // running it returns at once.
  double CycleEnd() {
    while (hint->isHintActive) test.Step();
    return Time().time;
  }

  HintAnimator* hint = nullptr;
  SnapToTargetDraggable* item = nullptr;
};

TEST_F(HintAnimatorTest, ACycleComesAfter4IdleSecondsLastsOneAndComesAgain4SecondsAfterItsEnd) {
  MakeHint();
  const double clockStart = hint->lastInteractionTime;
  const double first = NextCycleStart();
  EXPECT_NEAR(first - clockStart, 4.0, 0.02);
  const double end = CycleEnd();
  EXPECT_NEAR(end - first, 1.0, 0.04);
  EXPECT_NEAR(NextCycleStart() - end, 4.0, 0.04);
  // The second cycle has just begun; 1.1 seconds outlasts its one second and stays well short of
  // the third.
  test.StepSeconds(1.1);
  EXPECT_NEAR(hint->transform().localScale().x, 1.0f, 1e-3f);  // a cycle ends where it began
  EXPECT_NEAR(hint->transform().position().x, 350.0f, 1e-2f);
}

class HintCycleLengthTest : public HintAnimatorTest, public ::testing::WithParamInterface<std::pair<int, double>> {};

// A shake takes 0.3 seconds and a gap 0.4, so n shakes last 0.3n + 0.4(n - 1): three give 0.9 +
// 0.8 = 1.7. A gap after the last shake would make that 2.1.
TEST_P(HintCycleLengthTest, ShakesAreSeparatedByIntervalsOnlyBetweenThem) {
  MakeHint().shakesPerCycle = GetParam().first;
  const double start = NextCycleStart();
  EXPECT_NEAR(CycleEnd() - start, GetParam().second, 0.04);
}

INSTANTIATE_TEST_SUITE_P(HintAnimatorShakes, HintCycleLengthTest,
                         ::testing::Values(std::pair{1, 0.3}, std::pair{2, 1.0}, std::pair{3, 1.7}));

TEST_F(HintAnimatorTest, NoShakeWhileTheItemIsDraggedAndTheClockCountsFromTheRelease) {
  MakeHint(true);
  Press(Vector2(350, 350));
  MoveTo(Vector2(500, 500));
  // Longer than the 4 idle seconds, so a clock still running during the drag would have started a
  // cycle.
  test.StepSeconds(6.0);
  EXPECT_FALSE(hint->isHintActive);
  Release(Vector2(500, 500));
  const double released = Time().time;
  test.StepSeconds(0.5);  // home again
  EXPECT_NEAR(NextCycleStart() - released, 4.0, 0.04);
}

TEST_F(HintAnimatorTest, APressStopsAShakeAtOnceLeavingTheElementWhereItWas) {
  MakeHint();
  NextCycleStart();
  // Lands inside the first 0.3 second shake, while the scale is off 1; the assertion below keeps
  // the test from passing on an element at rest.
  test.StepSeconds(0.1);
  const Vector3 offset = hint->transform().position();
  const Vector3 scale = hint->transform().localScale();
  ASSERT_NE(scale.x, 1.0f);
  Press(Vector2(offset.x, offset.y));
  EXPECT_FALSE(hint->isHintActive);
  test.StepSeconds(1.0);
  EXPECT_EQ(hint->transform().position(), offset);
  EXPECT_EQ(hint->transform().localScale(), scale);
}

// No cycle is running yet when the press comes, so a scale of exactly 1 after 0.4 seconds means
// the pop was stopped before it changed anything.
TEST_F(HintAnimatorTest, TheStopAlsoKillsThePressPopOfTheItemOnTheSameObject) {
  MakeHint(true);
  Press(Vector2(350, 350));
  test.StepSeconds(0.4);
  EXPECT_EQ(hint->transform().localScale().x, 1.0f);
}

TEST_F(HintAnimatorTest, AStuckItemGoesOnShakingEveryFiveSecondsOfIdleness) {
  MakeHint(true);
  // The box spans 600 to 900 on both axes, so the release at (700, 700) falls inside it.
  item->validTargets.emplace_back(MakeImage("Box", canvas->transform(), Rect(600, 600, 300, 300)).rectTransform());
  Press(Vector2(350, 350));
  MoveTo(Vector2(700, 700));
  Release(Vector2(700, 700));
  ASSERT_TRUE(item->IsStuck());
  const double first = NextCycleStart();
  // Without waiting for the end, NextCycleStart would return at once on the running cycle. Start
  // to start is 1 second of shaking plus 4 idle, hence 5.
  CycleEnd();
  EXPECT_NEAR(NextCycleStart() - first, 5.0, 0.05);
}

TEST_F(HintAnimatorTest, TheClockIsTheGamesAndStandsStillAtTimeScaleZero) {
  MakeHint();
  test.runtime().time.timeScale = 0.0f;
  test.StepSeconds(6.0);
  EXPECT_FALSE(hint->isHintActive);
  test.runtime().time.timeScale = 1.0f;
  // 3.8 seconds is just short of the idle time and 0.3 more makes 4.1, so any time counted during
  // the standstill would show as an early cycle.
  test.StepSeconds(3.8);
  EXPECT_FALSE(hint->isHintActive);
  test.StepSeconds(0.3);
  EXPECT_TRUE(hint->isHintActive);
}

TEST_F(HintAnimatorTest, SwitchedOffItStopsAndSwitchedOnItWaitsAFullIdleTime) {
  MakeHint();
  NextCycleStart();
  hint->SetHintEnabled(false);
  EXPECT_FALSE(hint->isHintActive);
  test.StepSeconds(10.0);
  EXPECT_FALSE(hint->isHintActive);
  hint->SetHintEnabled(true);
  const double on = Time().time;
  EXPECT_NEAR(NextCycleStart() - on, 4.0, 0.04);
  // The wait above left a cycle running; stopping it first proves that TriggerHint starts one
  // itself, without an idle wait.
  hint->StopHint();
  hint->TriggerHint();
  EXPECT_TRUE(hint->isHintActive);
}

}  // namespace
}  // namespace game::testing
