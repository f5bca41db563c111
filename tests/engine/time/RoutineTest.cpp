// Routines and calls by name: when they run, what holds them, and what ends them.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "engine/scene/Objects.h"
#include "engine/scene/TypeRegistry.h"
#include "tests/support/TestRuntime.h"
#include "engine/scene/Scheduler.h"
#include "engine/time/TimeState.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Its routines append to one list of events, so a test can check both what ran and in which order.
class Timed : public Behaviour {
 public:
  // Shared, so a test can read it after the behaviour is gone.
  std::shared_ptr<std::vector<std::string>> events = std::make_shared<std::vector<std::string>>();
  bool flag = false;

  // Calling this only creates the routine. The body begins in StartCoroutine and runs to the first
  // co_await, which is why a refused start leaves no "begin".
  Routine Scaled(float seconds) {
    events->push_back("begin");
    co_await WaitForSeconds(seconds);
    events->push_back("scaled done");
  }
  Routine Realtime(float seconds) {
    co_await WaitForSecondsRealtime(seconds);
    events->push_back("realtime done");
  }
  Routine UntilFlag() {
    // The condition reads the member through this on every check, so the behaviour has to outlive
    // the wait.
    co_await WaitUntil([this] { return flag; });
    events->push_back("flag seen");
  }
  Routine Child() {
    events->push_back("child begin");
    co_await WaitForSeconds(0.5f);
    events->push_back("child end");
  }
  // Waits in two ways: directly on a routine that was not started yet, then through the handle of
  // one already started as a coroutine of its own.
  Routine Parent() {
    co_await Child();
    events->push_back("parent after child");
    Coroutine second = StartCoroutine(Child());
    co_await second;
    events->push_back("parent after handle");
  }
  Routine Fixed() {
    co_await WaitForFixedUpdate();
    events->push_back(Time().inFixedTimeStep ? "in fixed step" : "outside fixed step");
  }
  Routine Throws() {
    // Waiting a frame first makes the exception surface while the scheduler resumes the routine,
    // not inside the StartCoroutine call.
    co_await NextFrame();
    throw std::runtime_error("broken routine");
  }
  void Tick() { events->push_back("tick"); }
};

// Exists only for its initialiser, which registers the type before the tests run. Invoke finds
// Tick by this registered name.
[[maybe_unused]] const auto timedType =
    RegisterType<Timed>("Timed").Base<Behaviour>().Method("Tick", &Timed::Tick);

class RoutineTest : public ::testing::Test {
 protected:
  // The object owns the behaviour, so the reference dangles once the object is destroyed; tests
  // that destroy it copy events beforehand.
  Timed& Make() { return *GameObject::Create("Timed")->AddComponent<Timed>(); }
  TestRuntime test;
};

TEST_F(RoutineTest, StartRunsUpToTheFirstWaitAndScaledSecondsFollowGameTime) {
  Timed& timed = Make();
  timed.StartCoroutine(timed.Scaled(1.0f));
  EXPECT_THAT(*timed.events, ElementsAre("begin"));
  // Stops at 0.9 and then goes on to 1.1, staying clear of exactly 1.0, where summed float steps
  // could land on either side.
  test.StepSeconds(0.9, 0.1f);
  EXPECT_THAT(*timed.events, ElementsAre("begin"));
  test.StepSeconds(0.2, 0.1f);
  EXPECT_THAT(*timed.events, ElementsAre("begin", "scaled done"));
}

TEST_F(RoutineTest, TimeScaleZeroHoldsScaledWaitsAndCallsButNotRealtimeWaits) {
  Timed& timed = Make();
  timed.StartCoroutine(timed.Scaled(0.5f));
  timed.StartCoroutine(timed.Realtime(0.5f));
  timed.Invoke("Tick", 0.5f);
  Time().timeScale = 0.0f;
  // Two seconds pass with game time standing still, so only the realtime wait can finish.
  test.StepSeconds(2.0, 0.1f);
  EXPECT_THAT(*timed.events, ElementsAre("begin", "realtime done"));

  Time().timeScale = 1.0f;
  // The scaled waits still need their full 0.5 seconds, so 0.6 at normal scale completes both. The
  // routine's entry is expected before the call's.
  test.StepSeconds(0.6, 0.1f);
  EXPECT_THAT(*timed.events, ElementsAre("begin", "realtime done", "scaled done", "tick"));
}

TEST_F(RoutineTest, WaitUntilChecksEveryFrame) {
  Timed& timed = Make();
  timed.StartCoroutine(timed.UntilFlag());
  test.StepFrames(5);
  EXPECT_TRUE(timed.events->empty());
  timed.flag = true;
  test.Step();
  EXPECT_THAT(*timed.events, ElementsAre("flag seen"));
}

TEST_F(RoutineTest, ARoutineWaitsForAnotherRoutineByValueOrByHandle) {
  Timed& timed = Make();
  timed.StartCoroutine(timed.Parent());
  test.StepSeconds(0.6, 0.1f);
  // The first child ends after about 0.5 seconds and the parent goes straight on in the same step,
  // starting the second child. That one therefore ends within the next 0.6 seconds.
  EXPECT_THAT(*timed.events, ElementsAre("child begin", "child end", "parent after child", "child begin"));
  test.StepSeconds(0.6, 0.1f);
  EXPECT_THAT(*timed.events, ElementsAre("child begin", "child end", "parent after child", "child begin",
                                        "child end", "parent after handle"));
}

TEST_F(RoutineTest, WaitForFixedUpdateResumesInsideTheFixedStep) {
  Timed& timed = Make();
  timed.StartCoroutine(timed.Fixed());
  test.Step(0.02f);
  EXPECT_THAT(*timed.events, ElementsAre("in fixed step"));
}

// One way to end a running routine. A plain function pointer is enough because the lambdas below
// capture nothing.
struct EndCase {
  const char* name;
  void (*end)(Timed& timed, Coroutine coroutine);
};
// Lets GoogleTest print the case by name instead of dumping its bytes.
void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

class RoutineEndTest : public RoutineTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(RoutineEndTest, EndsTheRoutine) {
  Timed& timed = Make();
  // Copies the shared pointer, since in the destruction case the behaviour is gone before the list
  // is checked.
  const auto events = timed.events;
  Coroutine coroutine = timed.StartCoroutine(timed.Scaled(0.5f));
  GetParam().end(timed, coroutine);
  // Runs well past the 0.5 second wait, so a routine that survived would have added "scaled done".
  test.StepSeconds(1.0, 0.1f);
  EXPECT_THAT(*events, ElementsAre("begin"));
  EXPECT_FALSE(test.runtime().scheduler.IsRunning(coroutine));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RoutineEndTest,
    ::testing::Values(
        EndCase{"StopByHandle", [](Timed& t, Coroutine c) { t.StopCoroutine(c); }},
        EndCase{"StopAll", [](Timed& t, Coroutine) { t.StopAllCoroutines(); }},
        EndCase{"Deactivation", [](Timed& t, Coroutine) {
                  t.gameObject().SetActive(false);
                  t.gameObject().SetActive(true);  // reactivating does not bring it back
                }},
        EndCase{"Destruction", [](Timed& t, Coroutine) { Destroy(&t.gameObject()); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, DisablingTheBehaviourKeepsItsRoutinesRunning) {
  Timed& timed = Make();
  timed.StartCoroutine(timed.Scaled(0.2f));
  // Unlike deactivating the object, disabling the behaviour ends nothing.
  timed.SetEnabled(false);
  test.StepSeconds(0.3, 0.1f);
  EXPECT_THAT(*timed.events, ElementsAre("begin", "scaled done"));
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefusedWithAnError) {
  Timed& timed = Make();
  timed.gameObject().SetActive(false);
  // A refused start returns a handle that tests as false.
  EXPECT_FALSE(timed.StartCoroutine(timed.Scaled(0.1f)));
  EXPECT_TRUE(timed.events->empty());
  EXPECT_TRUE(test.Logged("Coroutine couldn't be started because the game object 'Timed' is inactive!"));
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutineWithAnError) {
  Timed& timed = Make();
  timed.StartCoroutine(timed.Throws());
  // Started on the same behaviour, to show that the failure doesn't reach its sibling routines.
  timed.StartCoroutine(timed.Scaled(0.1f));
  test.StepSeconds(0.3, 0.1f);
  EXPECT_TRUE(test.Logged("A routine ended with an exception: broken routine"));
  EXPECT_THAT(*timed.events, ElementsAre("begin", "scaled done"));
}

TEST_F(RoutineTest, InvokeRepeatingCallsOnScheduleUntilCancelled) {
  Timed& timed = Make();
  timed.InvokeRepeating("Tick", 0.5f, 1.0f);
  EXPECT_TRUE(timed.IsInvoking("Tick"));
  test.StepSeconds(2.55, 0.05f);  // due at 0.5, 1.5, 2.5
  EXPECT_EQ(timed.events->size(), 3u);
  timed.CancelInvoke("Tick");
  EXPECT_FALSE(timed.IsInvoking());
  // A repeat left behind would be due at 3.5; this runs on to 4.55, so it would show as a fourth
  // tick.
  test.StepSeconds(2.0, 0.05f);
  EXPECT_EQ(timed.events->size(), 3u);
}

TEST_F(RoutineTest, InvokeGoesOnWhileInactiveAndEndsWithDestruction) {
  Timed& inactive = Make();
  inactive.Invoke("Tick", 0.2f);
  inactive.gameObject().SetActive(false);
  test.StepSeconds(0.3, 0.1f);
  EXPECT_THAT(*inactive.events, ElementsAre("tick"));

  Timed& doomed = Make();
  const auto doomedEvents = doomed.events;
  doomed.Invoke("Tick", 0.2f);
  // Destroyed before the call is due, so the pending call must go with it.
  Destroy(&doomed.gameObject());
  test.StepSeconds(0.3, 0.1f);
  EXPECT_TRUE(doomedEvents->empty());
}

TEST_F(RoutineTest, InvokeOfAnUnknownMethodIsLogged) {
  Timed& timed = Make();
  timed.Invoke("NoSuchMethod", 0.1f);
  // Checked without a step in between: the name is looked up when Invoke is called, not when the
  // call falls due.
  EXPECT_TRUE(test.Logged("Trying to Invoke method: Timed.NoSuchMethod couldn't be called."));
  EXPECT_FALSE(timed.IsInvoking());
}

}  // namespace
}  // namespace engine::testing
