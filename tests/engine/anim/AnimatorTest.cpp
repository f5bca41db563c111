// The Animator: clips written onto an object and its children, the state machine's transitions,
// Play, speed and normalised time, and events calling methods by name.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Objects.h"
#include "engine/scene/TypeRegistry.h"
#include "tests/support/TestRuntime.h"
#include "engine/assets/AssetDatabase.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A quarter second is exact in binary, so repeated steps add up to 0.5 or 1.0 without rounding and
// land exactly on the clips' boundaries.
constexpr float kStep = 0.25f;

// Writes down each call with its argument, so a test can compare the order, the count and the
// arguments of the events in one list.
class EventProbe : public Behaviour {
 public:
  std::vector<std::string> calls;
  void Ping() { calls.push_back("Ping"); }
  void Step(int n) { calls.push_back("Step " + std::to_string(n)); }
  void Say(std::string text) { calls.push_back("Say " + text); }
};

// Animation events find their methods by name, so the probe has to be registered with each method
// that the clips call.
[[maybe_unused]] const auto probeType = RegisterType<EventProbe>("AnimEventProbe")
                                            .Base<Behaviour>()
                                            .Method("Ping", &EventProbe::Ping)
                                            .Method("Step", &EventProbe::Step)
                                            .Method("Say", &EventProbe::Say);

// A doll with an arm and a hand, an Animator running anim/tube.controller.json and a probe
// that records the events.
class AnimatorTest : public ::testing::Test {
 protected:
  // The body runs after the members are initialised, so the runtime already exists when the
  // objects are created. The child names matter: the helpers below and the clips reach the parts
  // by their paths, such as "Arm/Hand".
  AnimatorTest() {
    GameObject* doll = GameObject::Create("Doll");
    doll->AddComponent<SpriteRenderer>();
    probe = doll->AddComponent<EventProbe>();
    GameObject* arm = GameObject::Create("Arm");
    arm->transform().SetParent(&doll->transform(), false);
    GameObject* hand = GameObject::Create("Hand");
    hand->transform().SetParent(&arm->transform(), false);
    hand->AddComponent<SpriteRenderer>();
    animator = doll->AddComponent<Animator>();
    animator->controller = Assets().Load<AnimatorController>("anim/tube.controller.json");
  }
  std::string State() const { return animator->GetCurrentAnimatorStateInfo(0).name; }
  Transform& Arm() const { return *animator->transform().Find("Arm"); }
  SpriteRenderer& Hand() const { return *animator->transform().Find("Arm/Hand")->GetComponent<SpriteRenderer>(); }

  TestRuntime test{TestAssets()};
  Animator* animator = nullptr;
  EventProbe* probe = nullptr;
};

// Wave is a one-second loop that turns the arm up to 90 degrees at 0.5 s and back down, so 0.75 s
// gives 45. The last steps reach 1.25 s, which wraps to 0.25 s: 45 again, this time on the way up,
// and the red sprite is back.
TEST_F(AnimatorTest, AClipWritesItsCurvesOntoTheObjectAndItsChildren) {
  animator->Play("Wave");
  test.StepSeconds(0.5, kStep);
  EXPECT_NEAR(Arm().localEulerAngles().z, 90.0f, 1e-3f);
  EXPECT_EQ(animator->transform().localPosition(), Vector3(1, 2, 0));
  EXPECT_EQ(Hand().sprite, Assets().Load<Sprite>("anim/blue.svg"));
  test.StepSeconds(0.25, kStep);
  EXPECT_NEAR(Arm().localEulerAngles().z, 45.0f, 1e-3f);
  test.StepSeconds(0.5, kStep);  // looping: 0.25 s into the second pass
  EXPECT_NEAR(Arm().localEulerAngles().z, 45.0f, 1e-3f);
  EXPECT_EQ(Hand().sprite, Assets().Load<Sprite>("anim/red.svg"));
}

TEST_F(AnimatorTest, ColourActiveVisibleAndStepKeysHoldAsKeyed) {
  animator->Play("Fade");
  test.Step(kStep);
  // A reference, not a copy, so the check after the later steps sees the colour the clip has
  // written by then.
  const auto& doll = *animator->GetComponent<SpriteRenderer>();
  EXPECT_NEAR(doll.color.a, 0.5f, 1e-5f);
  EXPECT_FALSE(Arm().gameObject().activeSelf());
  EXPECT_FALSE(Hand().enabled());
  EXPECT_EQ(animator->transform().localScale(), Vector3(2, 2, 2));
  test.StepSeconds(1.0, kStep);  // a one-shot holds its last frame
  EXPECT_NEAR(doll.color.a, 0.0f, 1e-5f);
  // One entry after 1.25 s shows that the event of a clip that does not loop fires once, although
  // the state goes on holding the last frame.
  EXPECT_THAT(probe->calls, ElementsAre("Say faded"));
}

// One row of the table: `act` sets the animator up before the first step, then each pair gives a
// number of further frames and the state expected after them. The counts are relative, so {1,
// "Run"}, {4, "Run"} looks after frames 1 and 5.
struct TransitionCase {
  const char* name;
  void (*act)(Animator& animator);
  std::vector<std::pair<int, const char*>> framesThenState;
};
// GoogleTest finds this by its name and signature and prints the case name in messages instead of
// the raw bytes of the struct.
void PrintTo(const TransitionCase& c, std::ostream* out) { *out << c.name; }

class AnimatorTransitionTest : public AnimatorTest, public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(AnimatorTransitionTest, TransitionsFollowTheirConditions) {
  // The default state is already reported before the first step, so each case starts from a known
  // place.
  EXPECT_EQ(State(), "Idle");
  GetParam().act(*animator);
  int frame = 0;
  for (const auto& [frames, state] : GetParam().framesThenState) {
    test.StepFrames(frames, kStep);
    // The running total serves the failure message, which names the frame since the start and not
    // the length of the last stretch.
    frame += frames;
    EXPECT_EQ(State(), state) << "after " << frame << " frames";
  }
}

// The trigger case checks frames 1, 2, 3 and 7: a trigger that stayed set after its use would lead
// from Idle back to Hit. The two "Level" cases show that the comparison is strict, since 3 fires
// and 2 does not. The last lambda turns the case names into test names, so they must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorTransitionTest,
    ::testing::Values(
        TransitionCase{"ABoolTurnsItOn", [](Animator& a) { a.SetBool("Cut", true); }, {{1, "Run"}, {4, "Run"}}},
        TransitionCase{"ATriggerFromAnyStateIsUsedOnce", [](Animator& a) { a.SetTrigger("Hit"); },
                       {{1, "Hit"}, {1, "Hit"}, {1, "Idle"}, {4, "Idle"}}},
        TransitionCase{"AnIntAboveItsThreshold", [](Animator& a) { a.SetInteger("Level", 3); }, {{1, "High"}}},
        TransitionCase{"AnIntAtItsThresholdIsNotAbove", [](Animator& a) { a.SetInteger("Level", 2); }, {{2, "Idle"}}},
        TransitionCase{"AResetTriggerDoesNotFire",
                       [](Animator& a) {
                         a.SetTrigger("Hit");
                         // Both calls come before a step, so the state machine has not looked at
                         // the trigger yet when it is taken back.
                         a.ResetTrigger("Hit");
                       },
                       {{2, "Idle"}}},
        TransitionCase{"AnExitTimeWaitsForItsPass",
                       [](Animator& a) {
                         a.Play("Wave");
                         // "Cut" is on from the start, yet Wave stays for frame 1 because its exit
                         // time has not been reached. Frame 2 leads to Idle and frame 3 to Run:
                         // one transition a step, even though Idle's condition already holds in
                         // frame 2.
                         a.SetBool("Cut", true);
                       },
                       {{1, "Wave"}, {1, "Idle"}, {1, "Run"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The same parameter drives both directions, and each change shows after one step.
TEST_F(AnimatorTest, ABoolTurnedOffLeadsBack) {
  animator->SetBool("Cut", true);
  test.Step(kStep);
  EXPECT_EQ(State(), "Run");
  animator->SetBool("Cut", false);
  test.Step(kStep);
  EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, PlayTakesEffectAtTheNextStepAndContinuesACurrentState) {
  animator->Play("Wave");
  // Play only notes the request; the state changes when the animator steps.
  EXPECT_EQ(State(), "Idle");
  test.StepSeconds(0.5, kStep);
  EXPECT_EQ(State(), "Wave");
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);
  // Playing the state that is already current does not rewind it: the next step goes from 0.5 to
  // 0.75, where a restart would give 0.25.
  animator->Play("Wave");
  test.Step(kStep);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.75f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Wave"));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().loop);
}

TEST_F(AnimatorTest, SpeedsScaleTimeAndZeroHoldsIt) {
  animator->SetBool("Cut", true);  // into Run: a 0.5 s clip at state speed 2
  test.Step(kStep);
  EXPECT_EQ(State(), "Run");
  test.Step(kStep);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 1.0f);
  EXPECT_FLOAT_EQ(animator->transform().localPosition().x, 5.0f);
  animator->speed = 0.0f;
  test.StepFrames(4, kStep);
  // Four steps at speed 0 add nothing, and the state and its pose stay as they were.
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 1.0f);
  animator->speed = 0.5f;
  test.Step(kStep);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 1.5f);  // past the end, held
  EXPECT_FLOAT_EQ(animator->transform().localPosition().x, 5.0f);
}

TEST_F(AnimatorTest, UnscaledTimePlaysAtTimeScaleZero) {
  Time().timeScale = 0.0f;
  animator->Play("Wave");
  test.StepSeconds(0.5, kStep);
  // Steps still run at time scale 0, but the scaled time they pass on is zero, so the clip stays
  // at its start until the mode changes.
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
  animator->updateMode = AnimatorUpdateMode::UnscaledTime;
  test.StepSeconds(0.5, kStep);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, EventsCallMethodsByNameEveryPass) {
  animator->Play("Wave");
  test.StepSeconds(1.0, kStep);
  // The fourth step lands on 1.0 s, the end of the first pass and the start of the second. Events
  // due in the first pass come first, then the "Ping" of the new pass.
  EXPECT_THAT(probe->calls, ElementsAre("Ping", "Step 1", "Say late", "Ping"));
  test.StepSeconds(0.5, kStep);
  EXPECT_THAT(probe->calls, ElementsAre("Ping", "Step 1", "Say late", "Ping", "Step 1"));
}

TEST_F(AnimatorTest, AnEventWithoutAReceiverIsLogged) {
  // The probe is the one component here with these methods. Disabled, it no longer counts as a
  // receiver, so the event is logged with its clip and object.
  probe->SetEnabled(false);
  animator->Play("Wave");
  test.Step(kStep);
  EXPECT_TRUE(test.Logged("AnimationEvent 'Ping' of 'anim/wave.json' has no receiver on 'Doll'"));
}

TEST_F(AnimatorTest, EnablingAgainStartsOverFromTheDefaults) {
  animator->SetBool("Cut", true);
  test.Step(kStep);
  EXPECT_EQ(State(), "Run");
  animator->SetEnabled(false);
  test.Step(kStep);
  animator->SetEnabled(true);
  // The reset happens on enabling, before any step: state and parameters are the controller's
  // defaults again. The two frames below show that the old "Cut" does not lead back to Run.
  EXPECT_EQ(State(), "Idle");
  EXPECT_FALSE(animator->GetBool("Cut"));
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f);
  test.StepFrames(2, kStep);
  EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, UnknownStatesAndParametersAreLoggedAndIgnored) {
  animator->Play("Nope");
  animator->SetBool("Nope", true);
  // "Cut" exists but is a bool, so the float is refused with a message of its own and the bool
  // keeps its value.
  animator->SetFloat("Cut", 1.0f);
  test.Step(kStep);
  EXPECT_EQ(State(), "Idle");
  EXPECT_FALSE(animator->GetBool("Cut"));
  EXPECT_TRUE(test.Logged("Animator 'Doll': no state named 'Nope'"));
  EXPECT_TRUE(test.Logged("Animator 'Doll': parameter 'Nope' does not exist"));
  EXPECT_TRUE(test.Logged("Animator 'Doll': parameter 'Cut' is of another type"));
}

TEST_F(AnimatorTest, AnAnimatorWithoutAControllerDoesNothing) {
  // Taken away before the first step, so Play has nothing to look the name up in; it logs the name
  // and the step goes by without a state.
  animator->controller = nullptr;
  animator->Play("Wave");
  test.Step(kStep);
  EXPECT_EQ(State(), "");
  EXPECT_TRUE(test.Logged("Animator 'Doll' has no controller with states: cannot play 'Wave'"));
}

// A broken file with its expected errors, each written without the path, which the check puts in
// front.
struct BrokenFileCase {
  const char* path;
  std::vector<const char*> errors;
};

// A faulty entry costs that entry and not the file: both loads still give an object. The indices
// in the messages are positions in the file, which is why states[2] is named although two states
// are kept.
TEST(AnimationFilesTest, ProblemsAreReportedWithFileAndFieldAndTheRestIsKept) {
  TestRuntime test(TestAssets());
  const auto controller = Assets().Load<AnimatorController>("anim/broken.controller.json");
  const auto clip = Assets().Load<AnimationClip>("anim/broken.json");
  // A failed ASSERT ends the test here, before the null handles would be dereferenced below.
  ASSERT_TRUE(controller);
  ASSERT_TRUE(clip);
  EXPECT_EQ(controller->states.size(), 2u);
  EXPECT_EQ(controller->parameters.size(), 1u);
  EXPECT_TRUE(controller->transitions.empty());
  EXPECT_EQ(clip->curves.size(), 2u);  // the bad key is dropped, the rest of its curve kept
  const BrokenFileCase cases[] = {
      {"anim/broken.controller.json",
       {"parameters[0]: a parameter needs a \"name\" and a \"type\" (bool, int, float or trigger)",
        "states[0].clip: the clip 'anim/missing.json' could not be loaded",
        "states[2]: a state needs a \"name\" of its own",
        "transitions[0].to: no state named 'C'", "transitions[1]: a transition without \"exitTime\" needs a condition",
        "transitions[2].conditions[0].mode: 'Greater' does not fit the parameter 'Go'"}},
      {"anim/broken.json",
       {"curves[0].property: unknown property 'wobble'", "curves[1].keys[0]: expected [x, y] or [x, y, z]",
        "curves[2].interpolation: expected \"linear\" or \"step\"",
        "events[0]: the argument does not match its kind"}},
  };
  for (const BrokenFileCase& file : cases) {
    for (const char* error : file.errors) {
      // Matches a substring in any of the logged errors, so their order and further errors do not
      // matter.
      EXPECT_THAT(test.Errors(), ::testing::Contains(HasSubstr(std::string(file.path) + ": " + error)));
    }
  }
}

}  // namespace
}  // namespace engine::testing
