// What game code relies on when it starts, stacks, loops and stops tweens.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Objects.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/TestRuntime.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Starts tweens on scene objects, steps the runtime by quarter-second frames and checks values,
// handle state and completion counts at exact moments. The common yardstick is a linear move of x
// from 0 to 10 in one second, so expected positions can be read off the elapsed time. A new tween
// changes nothing until the next step, which leaves room to set its options first. Ways of ending,
// clocks and loops are tables, each run through one test body.
constexpr float kStep = 0.25f;  // exact in binary, so times land on loop ends

class TweenTest : public ::testing::Test {
 protected:
  Transform& MakeObject(const char* name = "Thing") { return GameObject::Create(name)->transform(); }
  // A linear move of x from 0 to 10 over one second.
  TweenHandle MoveRight(Transform& transform) {
    // Linear easing makes each quarter-second frame worth 2.5, the figure behind many of the
    // positions expected below.
    return Tween::MoveX(transform, 10.0f, 1.0f).SetEase(Ease::Linear);
  }
  TestRuntime test;
};

TEST_F(TweenTest, OfTwoTweensOnOneValueTheOneCreatedLaterWritesLast) {
  for (bool leftFirst : {true, false}) {
    Transform& thing = MakeObject();
    std::vector<std::string> writes;
    auto make = [&](const char* name, float x) {
      // The lambda keeps only the pointer to the name, which is enough because the callers pass
      // string literals.
      Tween::MoveX(thing, x, 1.0f).SetEase(Ease::Linear).OnUpdate([&writes, name] { writes.push_back(name); });
    };
    if (leftFirst) {
      make("left", -10.0f);
      make("right", 10.0f);
    } else {
      make("right", 10.0f);
      make("left", -10.0f);
    }
    test.Step(kStep);
    EXPECT_THAT(writes, leftFirst ? ElementsAre("left", "right") : ElementsAre("right", "left"));
    // Both tweens end at 1.0 s, within this step, so neither is left to write into the vector once
    // this pass of the loop is over. The later tween also wins the final value, not just the
    // frames between.
    test.StepSeconds(1.0, kStep);
    EXPECT_FLOAT_EQ(thing.position().x, leftFirst ? 10.0f : -10.0f);
  }
}

TEST_F(TweenTest, ATweenMadeInATweenCallbackMovesFromTheNextFrame) {
  Transform& thing = MakeObject();
  Tween::MoveX(thing, 1.0f, 0.0f).OnComplete([&thing] { Tween::MoveY(thing, 1.0f, 1.0f).SetEase(Ease::Linear); });
  // The move without duration completes in this frame and creates the y tween in the middle of the
  // update. The new tween is left out of that update, so y stays at 0 until the next step gives it
  // 0.25.
  test.Step(kStep);
  EXPECT_FLOAT_EQ(thing.position().x, 1.0f);
  EXPECT_FLOAT_EQ(thing.position().y, 0.0f);
  test.Step(kStep);
  EXPECT_FLOAT_EQ(thing.position().y, 0.25f);
}

struct EndingCase {
  const char* name;
  // Called after one frame, with x at 2.5. Stopping without completion leaves x there; completing
  // puts it at 10.
  void (*end)(TweenHandle& tween, Transform& thing);
  bool completes;
  std::optional<float> x;  // where the object stays; none when it is gone
};
void PrintTo(const EndingCase& c, std::ostream* out) { *out << c.name; }

// Adds the case parameter to the common fixture, so the body can use both GetParam and the
// helpers.
class TweenEndingTest : public TweenTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(TweenEndingTest, OnlyCompletionAndKillWithCompleteFireTheCompletion) {
  Transform& thing = MakeObject();
  int completions = 0;
  TweenHandle tween = MoveRight(thing).OnComplete([&completions] { ++completions; });
  test.Step(kStep);
  GetParam().end(tween, thing);
  // Runs well past the natural end at 1.0 s, so a tween that survived its kill would show up as a
  // completion or as x at 10.
  test.StepSeconds(2.0, kStep);
  EXPECT_EQ(completions, GetParam().completes ? 1 : 0);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_FALSE(tween.IsPlaying());
  // With the target destroyed the reference no longer refers to an object, so x must not be read
  // in that case.
  if (GetParam().x) {
    EXPECT_FLOAT_EQ(thing.position().x, *GetParam().x);
  }
  // The manager must not hold on to ended tweens, whichever way they ended.
  EXPECT_EQ(test.runtime().FindModule<TweenManager>()->runningCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TweenEndingTest,
    ::testing::Values(
        EndingCase{"RunsToItsEnd", [](TweenHandle&, Transform&) {}, true, 10.0f},
        EndingCase{"Kill", [](TweenHandle& t, Transform&) { t.Kill(); }, false, 2.5f},
        EndingCase{"KillCompleting", [](TweenHandle& t, Transform&) { t.Kill(true); }, true, 10.0f},
        EndingCase{"KillAllOfTarget", [](TweenHandle&, Transform& o) { Tween::KillAll(o); }, false, 2.5f},
        EndingCase{"KillAllCompleting", [](TweenHandle&, Transform& o) { Tween::KillAll(o, true); }, true, 10.0f},
        EndingCase{"TargetDestroyed", [](TweenHandle&, Transform& o) { Destroy(&o.gameObject()); }, false,
                   std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, KillAllLeavesTweensOfOtherTargetsRunning) {
  Transform& mine = MakeObject("Mine");
  Transform& other = MakeObject("Other");
  MoveRight(mine);
  Tween::Scale(mine, 2.0f, 1.0f);
  TweenHandle others = MoveRight(other);
  // The return value is the number of tweens killed: the move and the scale on this object, but
  // not the move on the other.
  EXPECT_EQ(Tween::KillAll(mine), 2);
  test.StepSeconds(1.0, kStep);
  // The kill came before the first step, so x never left 0.
  EXPECT_FLOAT_EQ(mine.position().x, 0.0f);
  EXPECT_FLOAT_EQ(other.position().x, 10.0f);
  EXPECT_FALSE(others.IsActive());
}

TEST_F(TweenTest, ItKeepsRunningOnAnInactiveTarget) {
  Transform& thing = MakeObject();
  bool completed = false;
  MoveRight(thing).OnComplete([&completed] { completed = true; });
  // Deactivating the object does not pause its tweens; game code that wants that has to pause or
  // kill them itself.
  thing.gameObject().SetActive(false);
  test.StepSeconds(1.0, kStep);
  EXPECT_FLOAT_EQ(thing.position().x, 10.0f);
  EXPECT_TRUE(completed);
}

struct ClockCase {
  const char* name;
  bool unscaled;
  float xAfterHalfASecond;
};
void PrintTo(const ClockCase& c, std::ostream* out) { *out << c.name; }

class TweenClockTest : public TweenTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(TweenClockTest, AtTimeScaleZeroOnlyUnscaledTweensMove) {
  Transform& thing = MakeObject();
  bool called = false;
  // Passing true puts the tween on unscaled time. The delayed call gets the same setting, since it
  // too runs on scaled time otherwise.
  MoveRight(thing).SetUpdate(GetParam().unscaled);
  Tween::DelayedCall(0.5f, [&called] { called = true; }).SetUpdate(GetParam().unscaled);
  Time().timeScale = 0.0f;
  // Two frames: the unscaled move gains 2 * 2.5 = 5 and the 0.5 s call falls due in the second. On
  // scaled time no time passes at all, so x stays 0 and nothing is called.
  test.StepSeconds(0.5, kStep);
  EXPECT_FLOAT_EQ(thing.position().x, GetParam().xAfterHalfASecond);
  EXPECT_EQ(called, GetParam().unscaled);
}

INSTANTIATE_TEST_SUITE_P(Clocks, TweenClockTest,
                         ::testing::Values(ClockCase{"Scaled", false, 0.0f}, ClockCase{"Unscaled", true, 5.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, AZeroDurationTweenSetsItsEndOnItsFirstUpdateEvenAtTimeScaleZero) {
  Transform& thing = MakeObject();
  bool completed = false;
  TweenHandle jump = Tween::Move(thing, Vector3(3, 4, 0), 0.0f).OnComplete([&completed] { completed = true; });
  Time().timeScale = 0.0f;
  // Even a jump is not applied on creation; the value changes in the update.
  EXPECT_EQ(thing.position(), Vector3(0, 0, 0));
  // The scaled frame time is 0 here, but a tween without duration has nothing to wait for and
  // completes in its first update.
  test.Step(kStep);
  EXPECT_EQ(thing.position(), Vector3(3, 4, 0));
  EXPECT_TRUE(completed);
  EXPECT_FALSE(jump.IsActive());
}

struct LoopCase {
  const char* name;
  // The total number of passes, not the repeats after the first: 2 lasts two seconds here.
  int loops;
  LoopType type;
  double at;          // seconds since the start
  float x;            // x there
  bool activeThere;
};
void PrintTo(const LoopCase& c, std::ostream* out) { *out << c.name; }

class TweenLoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, LoopsEndWhereTheyShould) {
  Transform& thing = MakeObject();
  int completions = 0;
  TweenHandle tween = MoveRight(thing).SetLoops(GetParam().loops, GetParam().type).OnComplete([&] { ++completions; });
  // The whole seconds give the pass and the rest the place in it. At 1.25 the second pass is 0.25
  // s old: Restart stands at 2.5, Yoyo is coming back from 10 and stands at 7.5. At 7.25 seven
  // passes are done, so the endless Yoyo is on a way back as well.
  test.StepSeconds(GetParam().at, kStep);
  EXPECT_NEAR(thing.position().x, GetParam().x, 1e-4f);
  EXPECT_EQ(tween.IsActive(), GetParam().activeThere);
  // Completion belongs to the whole tween: passing a loop end does not count, so an active tween
  // has reported none.
  EXPECT_EQ(completions, GetParam().activeThere ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Loops, TweenLoopTest,
    ::testing::Values(LoopCase{"RestartSecondLoop", 2, LoopType::Restart, 1.25, 2.5f, true},
                      LoopCase{"RestartEndsAtTheEnd", 2, LoopType::Restart, 3.0, 10.0f, false},
                      LoopCase{"YoyoComesBack", 2, LoopType::Yoyo, 1.25, 7.5f, true},
                      LoopCase{"YoyoEvenCountEndsAtTheStart", 2, LoopType::Yoyo, 3.0, 0.0f, false},
                      LoopCase{"YoyoOddCountEndsAtTheEnd", 3, LoopType::Yoyo, 4.0, 10.0f, false},
                      LoopCase{"ForEverBackAndForth", TweenNode::kInfiniteLoops, LoopType::Yoyo, 7.25, 7.5f, true},
                      LoopCase{"ForEverRestarting", TweenNode::kInfiniteLoops, LoopType::Restart, 7.25, 2.5f, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, AYoyoWithAnEaseMirrorsTheCurveOnTheWayBack) {
  Transform& thing = MakeObject();
  Tween::MoveX(thing, 10.0f, 1.0f).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
  test.StepSeconds(0.25, kStep);
  EXPECT_NEAR(thing.position().x, 0.625f, 1e-4f);  // InQuad(0.25) = 0.0625
  // At 1.75 s the way back is three quarters done, which mirrors to 0.25 on the curve and gives
  // 0.625 again. Easing the way back afresh would give 10 - 5.625 = 4.375 instead.
  test.StepSeconds(1.5, kStep);                     // 0.25 s before the end of the way back
  EXPECT_NEAR(thing.position().x, 0.625f, 1e-4f);
}

TEST_F(TweenTest, TheStartValueIsReadWhenTheDelayEnds) {
  Transform& thing = MakeObject();
  MoveRight(thing).SetDelay(0.5f);
  test.Step(kStep);
  thing.SetPosition(Vector3(6, 0, 0));  // moved by something else while the tween waits
  test.Step(kStep);                     // the delay ends: the tween starts from 6
  EXPECT_FLOAT_EQ(thing.position().x, 6.0f);
  // A quarter of the way from 6 to 10 is 7. Had the start been read at creation, x would be 2.5
  // here.
  test.Step(kStep);
  EXPECT_FLOAT_EQ(thing.position().x, 7.0f);
  test.StepSeconds(1.0, kStep);
  EXPECT_FLOAT_EQ(thing.position().x, 10.0f);
}

TEST_F(TweenTest, ARelativeTweenMovesByItsEndValue) {
  Transform& thing = MakeObject();
  thing.SetPosition(Vector3(2, 1, 0));
  // With SetRelative the end value is an offset added to the start: (2, 1) + (1, 1) = (3, 2). This
  // move keeps the default ease, so only its end is checked.
  Tween::Move(thing, Vector3(1, 1, 0), 0.5f).SetRelative();
  // The full turn ends at the angle it began with, so the halfway reading of 180 is what proves
  // that it turned.
  Tween::Rotate(thing, Vector3(0, 0, 360), 0.5f, RotateMode::FastBeyond360).SetRelative().SetEase(Ease::Linear);
  test.Step(kStep);
  EXPECT_NEAR(thing.eulerAngles().z, 180.0f, 1e-3f);
  test.Step(kStep);
  EXPECT_EQ(thing.position(), Vector3(3, 2, 0));
}

TEST_F(TweenTest, RotateTakesTheShortWayUnlessToldToTurnBeyond360) {
  Transform& fast = MakeObject("Fast");
  Transform& beyond = MakeObject("Beyond");
  fast.SetEulerAngles(Vector3(0, 0, 350));
  beyond.SetEulerAngles(Vector3(0, 0, 350));
  // From 350 to 10 the short way is 20 degrees forward through 360, so halfway reads 0.
  Tween::Rotate(fast, Vector3(0, 0, 10), 1.0f).SetEase(Ease::Linear);
  // Here the angles are taken as plain numbers, 350 down to 10, which is 340 degrees backwards and
  // reads 180 halfway.
  Tween::Rotate(beyond, Vector3(0, 0, 10), 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  test.StepSeconds(0.5, kStep);
  EXPECT_NEAR(fast.eulerAngles().z, 0.0f, 1e-2f);
  EXPECT_NEAR(beyond.eulerAngles().z, 180.0f, 1e-2f);
  test.StepSeconds(0.5, kStep);
  EXPECT_NEAR(fast.eulerAngles().z, 10.0f, 1e-3f);
  EXPECT_NEAR(beyond.eulerAngles().z, 10.0f, 1e-3f);
}

TEST_F(TweenTest, PauseHoldsATweenAndPlayResumesIt) {
  Transform& thing = MakeObject();
  TweenHandle tween = MoveRight(thing);
  test.Step(kStep);
  tween.Pause();
  // The time spent paused is not made up later: after Play one frame adds 2.5 to the held 2.5,
  // giving 5.
  test.StepSeconds(1.0, kStep);
  EXPECT_FLOAT_EQ(thing.position().x, 2.5f);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_FALSE(tween.IsPlaying());
  tween.Play();
  EXPECT_TRUE(tween.IsPlaying());
  test.Step(kStep);
  EXPECT_FLOAT_EQ(thing.position().x, 5.0f);
}

TEST_F(TweenTest, AnEndedHandleIgnoresEveryCall) {
  Transform& thing = MakeObject();
  TweenHandle tween = Tween::MoveX(thing, 1.0f, 0.0f);
  test.Step(kStep);
  // The tween ended in the step above, so this completion must never be attached and called; FAIL
  // would report it if the Kill(true) below fired it.
  tween.SetEase(Ease::OutBack).SetLoops(3).OnComplete([] { FAIL(); });
  tween.Pause();
  tween.Kill(true);
  // Converting a handle to bool tells whether it was ever given a tween, not whether that tween
  // still runs. IsActive answers the latter, and may be asked of an empty handle too.
  EXPECT_TRUE(tween);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_FALSE(TweenHandle());
  EXPECT_FALSE(TweenHandle().IsActive());
  EXPECT_TRUE(test.Errors().empty());
}

TEST_F(TweenTest, GenericTweensDriveAnyValueKindBetweenAGetterAndASetter) {
  float volume = 1.0f;
  Color tint = Color::white();
  Quaternion turn = Quaternion::identity();
  // No start value is passed: it comes from the getter, here 1, so halfway to 0 is 0.5. The
  // lambdas hold references, so the variables must live as long as the tweens are stepped.
  Tween::To<float>([&] { return volume; }, [&](const float& v) { volume = v; }, 0.0f, 1.0f).SetEase(Ease::Linear);
  Tween::To<Color>([&] { return tint; }, [&](const Color& v) { tint = v; }, Color::clear(), 1.0f).SetEase(Ease::Linear);
  Tween::To<Quaternion>([&] { return turn; }, [&](const Quaternion& v) { turn = v; }, Quaternion::Euler(0, 0, 90), 1.0f)
      .SetEase(Ease::Linear);
  test.StepSeconds(0.5, kStep);
  EXPECT_FLOAT_EQ(volume, 0.5f);
  EXPECT_EQ(tint, Color(0.5f, 0.5f, 0.5f, 0.5f));
  EXPECT_EQ(turn, Quaternion::Euler(0, 0, 45));
}

class TweenWaiter : public Behaviour {
 public:
  std::vector<std::string> events;
  // The handle is taken by value, so the coroutine keeps its own copy while it is suspended; a
  // reference could dangle once the caller's handle is gone.
  Routine WaitFor(TweenHandle tween) {
    co_await tween.WaitForCompletion();
    events.push_back("resumed");
  }
};

TEST_F(TweenTest, ARoutineWaitingForATweenResumesWhenItCompletesOrIsKilled) {
  for (bool kill : {false, true}) {
    Transform& thing = MakeObject();
    auto& waiter = *thing.gameObject().AddComponent<TweenWaiter>();
    // In the kill case the tween loops for ever, so nothing but the Kill can wake the routine. In
    // the other it ends by itself at 1.0 s.
    TweenHandle tween = MoveRight(thing).SetLoops(kill ? TweenNode::kInfiniteLoops : 1);
    waiter.StartCoroutine(waiter.WaitFor(tween));
    test.StepSeconds(0.75, kStep);
    EXPECT_TRUE(waiter.events.empty());
    if (kill) tween.Kill();
    // Reaches 1.25 s in all, past the natural end. Expecting exactly one entry also shows that the
    // routine is not resumed twice.
    test.StepSeconds(0.5, kStep);
    EXPECT_THAT(waiter.events, ElementsAre("resumed"));
  }
}

}  // namespace
}  // namespace engine::testing
