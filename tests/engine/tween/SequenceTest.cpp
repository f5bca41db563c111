// Sequences: where each part lands on the timeline, how loops replay it, and what ends it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/scene/Objects.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "tests/support/TestRuntime.h"
#include "engine/time/TimeState.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Builds sequences from short tweens, intervals and callbacks, steps a test runtime in
// quarter-second frames, then checks which callbacks ran, in what order and at what frame time, or
// where the object stands. The timing and refusal cases are tables of plain functions, each table
// run by one shared test body. Building a sequence plays nothing: the next step starts it, so a
// callback at time 0 is seen at 0.25. Parts have to be added before that step, since a running
// sequence refuses them.
constexpr float kStep = 0.25f;

// Writes "name@time" (frame time, two decimals) when called.
class Timeline {
 public:
  // The returned function keeps a pointer to this timeline, so the timeline must outlive any tween
  // that can still call it. The name is copied, and the time is read at the call, not here.
  std::function<void()> Mark(std::string name) {
    return [this, name] {
      char text[64];
      std::snprintf(text, sizeof text, "%s@%.2f", name.c_str(), Time().time);
      events.push_back(text);
    };
  }
  std::vector<std::string> events;
};

// The helpers are public because the case tables reach the fixture through plain function
// pointers, which are not members and see only its public part.
class SequenceTest : public ::testing::Test {
 public:
  Transform& thing() { return *thing_; }
  // A linear tween of y (which no case reads) that reports its completion.
  TweenHandle Part(Timeline& timeline, const char* name, float seconds) {
    return Tween::MoveY(thing(), 1.0f, seconds).SetEase(Ease::Linear).OnComplete(timeline.Mark(name));
  }

 protected:
  // Declared before thing_, so the runtime exists by the time that member's initialiser creates
  // the object.
  TestRuntime test;
  Transform* thing_ = &GameObject::Create("Thing")->transform();
};

struct TimingCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture and get everything they
  // use as arguments.
  void (*build)(SequenceTest& fixture, Sequence& sequence, Timeline& timeline);
  std::vector<std::string> events;
};
// GoogleTest finds this by argument-dependent lookup and prints the name where it would otherwise
// dump the bytes of the struct.
void PrintTo(const TimingCase& c, std::ostream* out) { *out << c.name; }

class SequenceTimingTest : public SequenceTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(SequenceTimingTest, PartsLandWhereTheTimelinePutsThem) {
  Timeline timeline;
  Sequence sequence = Sequence::Create();
  GetParam().build(*this, sequence, timeline);
  // Added after the case has built its parts; each expected list ends with this mark, even when a
  // part finishes in the same frame.
  sequence.OnComplete(timeline.Mark("sequence"));
  // The longest case lasts 1.5 s, so the remaining time would expose a part that fires late or
  // twice.
  test.StepSeconds(3.0, kStep);
  EXPECT_THAT(timeline.events, ElementsAreArray(GetParam().events));
}

INSTANTIATE_TEST_SUITE_P(
    Timings, SequenceTimingTest,
    ::testing::Values(
        TimingCase{"AppendPlaysOneAfterAnother",
                   [](SequenceTest& f, Sequence& s, Timeline& t) {
                     // a fills 0 to 0.5 and b starts where it ends, filling 0.5 to 1.0.
                     s.Append(f.Part(t, "a", 0.5f)).Append(f.Part(t, "b", 0.5f));
                   },
                   {"a@0.50", "b@1.00", "sequence@1.00"}},
        TimingCase{"JoinStartsWithTheLastOneAdded",
                   [](SequenceTest& f, Sequence& s, Timeline& t) {
                     // c shares the start of b, not of the whole sequence: b runs from 0.5 to 1.5
                     // and c from 0.5 to 1.0, so c reports first.
                     s.Append(f.Part(t, "a", 0.5f))
                         .Append(f.Part(t, "b", 1.0f))
                         .Join(f.Part(t, "c", 0.5f));
                   },
                   {"a@0.50", "c@1.00", "b@1.50", "sequence@1.50"}},
        TimingCase{"InsertPlacesAtATime",
                   [](SequenceTest& f, Sequence& s, Timeline& t) {
                     // The insert stretches the empty sequence to 0.5 + 0.25 = 0.75, and Append
                     // goes to that new end, so b finishes at 1.0.
                     s.Insert(0.5f, f.Part(t, "a", 0.25f)).Append(f.Part(t, "b", 0.25f));
                   },
                   {"a@0.75", "b@1.00", "sequence@1.00"}},
        TimingCase{"IntervalsAndCallbacks",
                   [](SequenceTest& f, Sequence& s, Timeline& t) {
                     // The callback at 0 and the one inserted at 0.25 are both due in the first
                     // frame and fire in timeline order. Callbacks take no time, so a starts at
                     // 0.5, right at the end of the interval.
                     s.AppendCallback(t.Mark("first"))
                         .AppendInterval(0.5f)
                         .AppendCallback(t.Mark("after interval"))
                         .Append(f.Part(t, "a", 0.25f))
                         .InsertCallback(0.25f, t.Mark("inserted"));
                   },
                   {"first@0.25", "inserted@0.25", "after interval@0.50", "a@0.75", "sequence@0.75"}},
        TimingCase{"PrependIntervalDelaysEverything",
                   [](SequenceTest& f, Sequence& s, Timeline& t) {
                     // Prepending moves what is already there: a shifts from 0-0.5 to 0.5-1.0 and
                     // the callback from 0.5 to 1.0. Things due at the same time keep the order in
                     // which they were added.
                     s.Append(f.Part(t, "a", 0.5f)).AppendCallback(t.Mark("callback")).PrependInterval(0.5f);
                   },
                   {"a@1.00", "callback@1.00", "sequence@1.00"}},
        TimingCase{"ANestedDelayBecomesItsPlace",
                   [](SequenceTest& f, Sequence& s, Timeline& t) {
                     // The delay counts towards the sequence's length: a waits until 0.5, ends at
                     // 0.75, and the sequence ends with it.
                     s.Append(f.Part(t, "a", 0.25f).SetDelay(0.5f));
                   },
                   {"a@0.75", "sequence@0.75"}},
        TimingCase{"TheSequenceDelayComesFirst",
                   [](SequenceTest& f, Sequence& s, Timeline& t) {
                     s.Append(f.Part(t, "a", 0.5f)).SetDelay(0.5f);
                   },
                   {"a@1.00", "sequence@1.00"}},
        TimingCase{"NestedSequences",
                   [](SequenceTest& f, Sequence& s, Timeline& t) {
                     // The inner sequence lasts 0.25 + 0.25 = 0.5 s and is placed as one part at
                     // 0.5, so its own tween ends at 1.0 and b follows until 1.25.
                     Sequence inner = Sequence::Create();
                     inner.AppendInterval(0.25f).Append(f.Part(t, "inner", 0.25f));
                     s.Append(f.Part(t, "a", 0.5f)).Append(inner).Append(f.Part(t, "b", 0.25f));
                   },
                   {"a@0.50", "inner@1.00", "b@1.25", "sequence@1.25"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SequenceTest, EachPartReadsItsStartValueWhenTheSequenceReachesIt) {
  Sequence sequence = Sequence::Create();
  sequence.Append(Tween::MoveX(thing(), 1.0f, 0.5f).SetEase(Ease::Linear))
      .Append(Tween::MoveX(thing(), 3.0f, 0.5f).SetEase(Ease::Linear));
  test.StepSeconds(0.25, kStep);
  EXPECT_FLOAT_EQ(thing().position().x, 0.5f);
  // Now at 0.75, halfway through the second tween. It started from the 1 the first one left, so x
  // is 2; a start value read at creation would have been 0 and given 1.5.
  test.StepSeconds(0.5, kStep);
  EXPECT_FLOAT_EQ(thing().position().x, 2.0f);
}

TEST_F(SequenceTest, RestartLoopsRewindAndReplayTheirCallbacks) {
  int calls = 0;
  int completions = 0;
  Sequence sequence = Sequence::Create();
  sequence.Append(Tween::MoveX(thing(), 1.0f, 0.5f).SetEase(Ease::Linear))
      .AppendCallback([&calls] { ++calls; })
      .SetLoops(3)
      .OnComplete([&completions] { ++completions; });
  // Each loop takes 0.5 s, so this is halfway through the second one: x was put back to 0 before
  // moving again, and the callback has run once.
  test.StepSeconds(0.75, kStep);
  EXPECT_FLOAT_EQ(thing().position().x, 0.5f);
  EXPECT_EQ(calls, 1);
  // At 1.75 s all three loops are over, since they end at 1.5. The callback ran once a loop, the
  // completion once for the whole sequence.
  test.StepSeconds(1.0, kStep);
  EXPECT_FLOAT_EQ(thing().position().x, 1.0f);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, AYoyoSequencePlaysItsPartsBackwards) {
  Sequence sequence = Sequence::Create();
  sequence.Append(Tween::MoveX(thing(), 1.0f, 0.5f).SetEase(Ease::Linear))
      .Append(Tween::MoveY(thing(), 1.0f, 0.5f).SetEase(Ease::Linear))
      .SetLoops(2, LoopType::Yoyo);
  // The forward pass ends at 1.0, so 1.25 s mirrors to 0.75 on the timeline: the x part is
  // finished there and the y part is half done.
  test.StepSeconds(1.25, kStep);  // on the way back: y undone, x untouched
  EXPECT_FLOAT_EQ(thing().position().x, 1.0f);
  EXPECT_FLOAT_EQ(thing().position().y, 0.5f);
  test.StepSeconds(0.75, kStep);
  EXPECT_EQ(thing().position(), Vector3(0, 0, 0));
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, AGuideLoopRestartsFromItsFirstPose) {
  // The slide guide's loop: move, fade out, wait, jump back, fade in, wait (2.4 s a loop).
  float alpha = 1.0f;
  // Getter and setter both work on the local alpha by reference, so it has to outlive the
  // sequence's updates.
  auto fade = [&alpha](float to, float seconds) {
    return Tween::To<float>([&alpha] { return alpha; }, [&alpha](const float& v) { alpha = v; }, to, seconds);
  };
  Sequence guide = Sequence::Create();
  guide.Append(Tween::MoveX(thing(), 4.0f, 1.0f).SetEase(Ease::Linear))
      .Append(fade(0.0f, 0.5f))
      .AppendInterval(0.3f)
      .AppendCallback([this] { thing().SetPosition(Vector3::zero()); })
      .Append(fade(1.0f, 0.5f))
      .AppendInterval(0.1f)
      .SetLoops(TweenNode::kInfiniteLoops);
  // Duration is that of a single loop, even though the sequence repeats for ever: 1 + 0.5 + 0.3 +
  // 0.5 + 0.1. The tolerance is for decimal fractions that floats cannot hold exactly.
  EXPECT_NEAR(guide.Duration(), 2.4f, 1e-6f);
  // The last frame runs from 2.25 to 2.5 and crosses the loop end at 2.4. The leftover 0.1 s is
  // carried into the next loop, giving x = 4 * 0.1 = 0.4.
  test.StepSeconds(2.5, kStep);  // 0.1 s into the second loop
  EXPECT_NEAR(thing().position().x, 0.4f, 1e-4f);
  EXPECT_FLOAT_EQ(alpha, 1.0f);
  EXPECT_TRUE(guide.IsPlaying());
}

TEST_F(SequenceTest, ASequenceDiesWithAnyTargetInIt) {
  Transform& other = GameObject::Create("Other")->transform();
  bool called = false;
  Sequence sequence = Sequence::Create();
  TweenHandle part = Tween::MoveX(other, 1.0f, 1.0f);
  sequence.Append(Tween::MoveX(thing(), 1.0f, 1.0f)).Append(part).AppendCallback([&called] { called = true; });
  test.Step(kStep);
  // At 0.25 s the part that moves this object has not begun, as it is due at 1.0. Losing its
  // target still ends the whole sequence, including the part on the living object.
  Destroy(&other.gameObject());
  test.StepSeconds(3.0, kStep);
  EXPECT_FALSE(sequence.IsActive());
  EXPECT_FALSE(part.IsActive());
  EXPECT_FALSE(called);
}

TEST_F(SequenceTest, KillingFromItsOwnCallbackStopsTheRestOfTheSequence) {
  bool later = false;
  Sequence sequence = Sequence::Create();
  // Kill(true) asks for completion, yet from inside the sequence's own callback it must not run
  // the callbacks that lie ahead. The handle is captured by reference because it is used while the
  // sequence is being updated.
  sequence.AppendCallback([&sequence] { sequence.Kill(true); })
      .AppendInterval(0.25f)
      .AppendCallback([&later] { later = true; });
  test.StepSeconds(1.0, kStep);
  EXPECT_FALSE(later);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, PartsAreSteeredThroughTheirSequence) {
  Sequence sequence = Sequence::Create();
  TweenHandle part = Tween::MoveX(thing(), 1.0f, 1.0f).SetEase(Ease::Linear);
  sequence.Append(part);
  // Once nested, a part has no controls of its own: Pause and Kill each log one warning, hence the
  // count of 2, and the part plays on to 0.5.
  part.Pause();
  part.Kill();
  test.StepSeconds(0.5, kStep);
  EXPECT_TRUE(part.IsActive());
  EXPECT_TRUE(part.IsPlaying());
  EXPECT_FLOAT_EQ(thing().position().x, 0.5f);
  EXPECT_EQ(test.CountLogged("is ignored: the tween is in a sequence; control the sequence"), 2);
  // Killing the sequence is what ends the part, and the part's handle shows it.
  sequence.Kill();
  EXPECT_FALSE(part.IsActive());
}

struct RefusalCase {
  const char* name;
  // Receives a sequence that already holds a one-second move of x but has not been stepped yet.
  void (*act)(Sequence& sequence, Transform& thing);
  const char* warning;
};
void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class SequenceRefusalTest : public SequenceTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(SequenceRefusalTest, RefusedChangesAreLoggedAndChangeNothing) {
  Sequence sequence = Sequence::Create();
  sequence.Append(Tween::MoveX(thing(), 1.0f, 1.0f).SetEase(Ease::Linear));
  GetParam().act(sequence, thing());
  // One second is the length of the original move alone. If a refused part had been added behind
  // it, the sequence would still be active here.
  test.StepSeconds(1.0, kStep);
  EXPECT_TRUE(test.Logged(GetParam().warning)) << GetParam().warning;
  EXPECT_FLOAT_EQ(thing().position().x, 1.0f);
  EXPECT_FALSE(sequence.IsActive());
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, SequenceRefusalTest,
    ::testing::Values(
        RefusalCase{"AddingOnceRunning",
                    [](Sequence& s, Transform& t) {
                      // A step is what turns the sequence from being built to running. The lambda
                      // cannot capture the fixture, so it goes through the current runtime.
                      Runtime::Current().Step(kStep);
                      s.Append(Tween::MoveY(t, 5.0f, 1.0f));  // it runs on its own instead
                    },
                    "Sequence.Append is ignored: the sequence is running or nested already"},
        RefusalCase{"NestingATweenTwice",
                    [](Sequence& s, Transform& t) {
                      TweenHandle shared = Tween::MoveY(t, 1.0f, 0.5f);
                      Sequence other = Sequence::Create();
                      // The first sequence to take the tween keeps it; the later Join is the one
                      // refused.
                      other.Append(shared);
                      s.Join(shared);
                    },
                    "This tween is in a sequence already"},
        RefusalCase{"NestingItself", [](Sequence& s, Transform&) { s.Append(s); }, "A sequence cannot contain itself"},
        RefusalCase{"NestingEndlessLoops",
                    [](Sequence& s, Transform& t) {
                      // An endless part would keep the sequence from ever ending. Cut to one loop
                      // it lasts 0.5 s beside the one-second move, so the sequence still ends at
                      // 1.0.
                      s.Join(Tween::MoveY(t, 1.0f, 0.5f).SetLoops(TweenNode::kInfiniteLoops));
                    },
                    "A tween with infinite loops was put into a sequence: it plays one loop there"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SequenceTest, DelayedCallsAreSequencesWithoutParts) {
  Timeline timeline;
  Tween::DelayedCall(0.5f, timeline.Mark("called"));
  // Created second but listed first, since delayed calls fire by their time. Even a delay of 0
  // waits for the next frame and does not call back from inside DelayedCall.
  Tween::DelayedCall(0.0f, timeline.Mark("at once"));
  test.StepSeconds(1.0, kStep);
  EXPECT_THAT(timeline.events, ElementsAre("at once@0.25", "called@0.50"));
}

}  // namespace
}  // namespace engine::testing
