// What a swipe cuts, where a rope can be cut, and what becomes of a fish that misses or reaches a
// doll that has eaten already.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/Skeleton.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/levels/fish_ropes/SwipeDetector.h"
#include "tests/game/levels/fish_ropes/FishRopesFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;
using ::testing::IsEmpty;

// Where the finger goes, relative to the middle of the rope, across it.
struct SwipeCase {
  const char* name;
  float from;   // the press, along the perpendicular to the rope
  float to;     // the one move
  bool paused;  // the level is paused through the swipe
  bool cuts;
  friend void PrintTo(const SwipeCase& c, std::ostream* os) { *os << c.name; }
};

class SwipeTest : public FishRopesTest, public ::testing::WithParamInterface<SwipeCase> {};

// The fish passes the bottom of its swing at full speed. The finger's only move jumps from one
// side of the rope to the other: neither point it stops at is on the rope.
TEST_P(SwipeTest, OnlyAStrokeThatCrossesTheRopeCutsIt) {
  const SwipeCase& c = GetParam();
  FishController& fish = *HangingFish().front();
  ASSERT_TRUE(StepUntil([&] { return fish.joint()->distance() >= fish.targetDistance && SwingSpeed(fish) > 1.2f; }, 4.0));
  const Vector3 hook = fish.currentHook()->transform().position();
  const Vector3 middle = (hook + fish.transform().position()) * 0.5f;
  const Vector3 across = Vector3(1.0f, 0.0f, 0.0f);
  keeper->isPause = c.paused;
  Press(middle + across * c.from);
  test.Step();
  MoveTo(middle + across * c.to);
  test.Step();
  Release();
  test.Step();
  keeper->isPause = false;

  EXPECT_EQ(fish.isCut, c.cuts);
  EXPECT_EQ(fish.joint() == nullptr, c.cuts);
  EXPECT_EQ(Played(SwipeDetector::kCutSound), c.cuts ? 1 : 0);
  if (c.cuts) {
    EXPECT_FALSE(fish.GetComponent<engine::Collider2D>()->isTrigger()) << "a falling fish is solid";
    EXPECT_TRUE(StepUntil([&] { return fish.isDone || fish.isBreaking; }, 3.0)) << "it falls, cut at full speed past the doll";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Strokes, SwipeTest,
    ::testing::Values(SwipeCase{"AFastStrokeAcross", -1.5f, 1.5f, false, true},
                      SwipeCase{"BackTheOtherWay", 1.5f, -1.5f, false, true},
                      SwipeCase{"StoppingShortOfTheRope", -1.5f, -0.6f, false, false},
                      SwipeCase{"WhilePaused", -1.5f, 1.5f, true, false}),
    [](const ::testing::TestParamInfo<SwipeCase>& info) { return info.param.name; });

// The stage's ropes are made under its root object, and the collider of a rope lies on the drawn
// rope wherever the root sits: a stage shifted off the origin still has ropes that cut.
TEST_F(FishRopesTest, ARopeCutsWhereItIsDrawnWhereverItsStageSits) {
  level->currentStage()->transform().SetPosition(Vector3(1.8f, -1.2f, 0.0f));
  test.StepSeconds(1.0);
  FishController& fish = *HangingFish().front();
  const Rope& rope = *fish.rope();
  const engine::LineRenderer& line = *rope.lr;
  const std::vector<engine::Vector2>& edge = rope.edgeCollider->points();
  ASSERT_EQ(edge.size(), 2u);
  for (int end = 0; end < 2; ++end) {
    const Vector3 drawn = line.GetPosition(end);
    const Vector3 collider = rope.transform().TransformPoint(Vector3(edge[end].x, edge[end].y, 0.0f));
    EXPECT_LT((drawn - collider).magnitude(), 0.001f) << "end " << end;
  }
  SwipeAcross(fish);
  EXPECT_TRUE(fish.isCut);
}

// A fish that misses every doll breaks on the ground; then the stage's characters cry and a new
// fish hangs from the stage's hook, so the stage can still be finished.
TEST_F(FishRopesTest, AFishBrokenOnTheGroundIsReplacedAndTheStageStillEnds) {
  FishController& lost = *HangingFish().front();
  CutAtSwingEnd(lost);
  lost.GetComponent<engine::Rigidbody2D>()->SetVelocity(engine::Vector2(6.0f, 0.0f));  // off past the doll
  ASSERT_TRUE(StepUntil([&] { return lost.isBreaking; }, 3.0));
  EXPECT_EQ(Played(FishController::kGroundSound), 1);
  const double landed = test.runtime().time.time;
  ASSERT_TRUE(StepUntil([&] { return lost.hasBreak; }, 2.0));
  EXPECT_NEAR(test.runtime().time.time - landed, FishController::kBreakDelay + FishController::kBreakSeconds, 0.05);
  EXPECT_EQ(lost.GetComponent<engine::SpriteRenderer>()->sprite, lost.brokenSprite);

  ASSERT_TRUE(StepUntil([&] { return !HangingFish().empty(); }, 2.0)) << "a new fish comes";
  FishController& next = *HangingFish().front();
  EXPECT_NE(&next, &lost);
  EXPECT_EQ(next.currentHook()->name(), "Hook1");
  EXPECT_TRUE(test.Logged("Doll1 tear"));
  engine::Skeleton& doll = Part<engine::Skeleton>("Stage1/Dolls/Doll1");
  EXPECT_EQ(doll.CurrentAnimationName(), "tear");
  test.StepSeconds(2.0);
  EXPECT_EQ(doll.CurrentAnimationName(), "idle") << "the crying ends";
  EXPECT_EQ(level->currentStage()->GetComponentsInChildren<FishController>().size(), 1u) << "the broken fish is gone";

  FeedFrom("Hook1");
  EXPECT_TRUE(StageShows(1)) << "the stage ends with the new fish";
  EXPECT_THAT(test.Errors(), IsEmpty());
}

// A fish for a doll that has eaten already counts for nothing, and a new one comes to the stage's
// spawn hook (the middle one), from where a doll on either side can be reached.
TEST_F(FishRopesTest, AFishForADollThatHasEatenBringsANewFish) {
  ASSERT_TRUE(StageShows(0));
  FeedFrom("Hook1");
  ASSERT_TRUE(StageShows(1));
  FeedFrom("Hook1");
  EXPECT_EQ(level->fedCount(), 1);
  FishController& second = *FishOn("Hook2");
  CutAtSwingEnd(second);
  second.transform().SetPosition(Object("Stage2/Hook1").transform().position() + Vector3(0.0f, -3.0f, 0.0f));
  ASSERT_TRUE(StepUntil([&] { return second.isDone; }, 3.0)) << "eaten by the doll that has eaten";
  EXPECT_EQ(level->fedCount(), 1) << "the same doll counts once";
  ASSERT_TRUE(StepUntil([&] { return FishOn("Hook3") != nullptr; }, 1.0)) << "a new fish on the middle hook";
  EXPECT_EQ(level->indexGame, 1);
}

TEST_F(FishRopesTest, WinGameTwiceWinsOnce) {
  level->WinGame();
  level->WinGame();
  test.StepSeconds(1.0);
  EXPECT_EQ(Played(kWinSound), 1);
  EXPECT_EQ(test.CountLogged("Ch\xef\xbf\xbd" "c m?ng! WIn"), 1);
}

}  // namespace
}  // namespace game::testing
