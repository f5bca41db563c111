// The order of one frame and the lifecycle rules the game's scripts rely on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/TypeRegistry.h"
#include "tests/support/Journal.h"
#include "tests/support/TestRuntime.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Behaviours and a module write a line to the shared Journal from their callbacks, and the tests
// step a TestRuntime and compare the Journal with an exact list, so the order of entries is the
// order of calls. The probe types are registered with their method names, which is how Invoke
// reaches them by string. Tests that care about one frame first run a setup frame and clear the
// Journal, so that only the later calls are compared. Step lengths matter too: 0.02 s holds a
// whole fixed step, 0.01 s only half of one.
class RecordingModule : public Module {
 public:
  void FixedStep(float) override { Journal().push_back("Module.FixedStep"); }
  void DispatchPointer() override { Journal().push_back("Module.DispatchPointer"); }
  void AdvanceTweens() override { Journal().push_back("Module.AdvanceTweens"); }
  void LateAdvance() override { Journal().push_back("Module.LateAdvance"); }
  void Render() override { Journal().push_back("Module.Render"); }
};

class OrderProbe : public Behaviour {
 public:
  void Start() override {
    // The coroutine must still be running in the second frame, where the test expects one
    // "Routine" entry. The call by name happens once only, and the expected list has no "Invoke"
    // entry, so it must not fall in that frame.
    StartCoroutine(EveryFrame());
    Invoke("Mark", 0.0f);
  }
  void FixedUpdate() override { Journal().push_back("FixedUpdate"); }
  void Update() override { Journal().push_back("Update"); }
  void LateUpdate() override { Journal().push_back("LateUpdate"); }
  void Mark() { Journal().push_back("Invoke"); }

 private:
  Routine EveryFrame() {
    // The endless loop does not hang the frame, because co_await gives control back after each
    // pass. One resume therefore writes exactly one "Routine" entry.
    for (;;) {
      Journal().push_back("Routine");
      co_await NextFrame();
    }
  }
};

// The initialiser registers the type before any test runs. Nothing reads the constant, hence
// maybe_unused. The string given to Method must match the one passed to Invoke.
[[maybe_unused]] const auto probeType =
    RegisterType<OrderProbe>("OrderProbe").Base<Behaviour>().Method("Mark", &OrderProbe::Mark);

// Looks, when called by name, whether the watched object is still there.
class DestroyWatcher : public Behaviour {
 public:
  // A Ref turns false once its object is destroyed, so Look can ask about the object after it is
  // gone. A raw pointer could not tell.
  Ref<GameObject> watched;
  void Look() { Journal().push_back(watched ? "the call sees it" : "the call finds it gone"); }
};

[[maybe_unused]] const auto watcherType =
    RegisterType<DestroyWatcher>("DestroyWatcher").Base<Behaviour>().Method("Look", &DestroyWatcher::Look);

class FrameOrderTest : public ::testing::Test {
 protected:
  // The Journal outlives a single test, so entries from the test before would otherwise break the
  // exact lists.
  void SetUp() override { Journal().clear(); }
  TestRuntime test;
};

TEST_F(FrameOrderTest, OneFrameRunsItsStepsInTheDocumentedOrder) {
  test.runtime().AddModule<RecordingModule>();
  GameObject::Create("Probe")->AddComponent<OrderProbe>();
  test.Step(0.02f);  // Start; one fixed step
  // Posted between the two steps, so it is still waiting when the Journal is cleared and runs
  // inside the measured frame.
  test.runtime().PostToMainLoop([] { Journal().push_back("Posted"); });
  Journal().clear();

  test.Step(0.02f);
  // The behaviour callbacks come before the module hook of the same phase: FixedUpdate before
  // FixedStep, LateUpdate before LateAdvance. Pointer dispatch comes before Update, and posted
  // work runs after the late phase but before Render.
  EXPECT_THAT(Journal(), ElementsAre("FixedUpdate", "Module.FixedStep", "Module.DispatchPointer", "Update",
                                     "Routine", "Module.AdvanceTweens", "LateUpdate", "Module.LateAdvance",
                                     "Posted", "Module.Render"));
}

TEST_F(FrameOrderTest, StartRunsBeforeTheFirstFixedUpdateAndUpdate) {
  GameObject::Create("A")->AddComponent<JournalBehaviour>();
  EXPECT_THAT(Journal(), ElementsAre("A.Awake", "A.OnEnable"));  // inside AddComponent
  test.Step(0.02f);
  EXPECT_THAT(Journal(), ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update",
                                     "A.LateUpdate"));
}

TEST_F(FrameOrderTest, AnInactiveObjectAwakesAndStartsOnItsFirstActiveFrame) {
  GameObject* object = GameObject::Create("A");
  // Deactivating before AddComponent is what holds Awake back. On an active object it would run
  // inside AddComponent.
  object->SetActive(false);
  object->AddComponent<JournalBehaviour>();
  test.StepFrames(3);
  EXPECT_TRUE(Journal().empty());

  object->SetActive(true);
  EXPECT_THAT(Journal(), ElementsAre("A.Awake", "A.OnEnable"));
  test.Step(0.02f);
  EXPECT_THAT(Journal(), ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update",
                                     "A.LateUpdate"));
}

TEST_F(FrameOrderTest, ADisabledBehaviourAwakesButStartsOnlyOnceEnabled) {
  GameObject* object = GameObject::Create("A");
  object->SetActive(false);
  auto* behaviour = object->AddComponent<JournalBehaviour>();
  // Disabled while the object is still inactive, so the behaviour has not been enabled even once
  // when SetActive(true) wakes it. That is why Awake appears without OnEnable.
  behaviour->SetEnabled(false);
  object->SetActive(true);
  test.Step(0.01f);
  EXPECT_THAT(Journal(), ElementsAre("A.Awake"));

  behaviour->SetEnabled(true);
  test.Step(0.01f);  // the second 0.01 s completes a fixed step
  EXPECT_THAT(Journal(), ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update",
                                     "A.LateUpdate"));
}

TEST_F(FrameOrderTest, DeactivationRunsOnDisableAndStopsUpdates) {
  GameObject* object = GameObject::Create("A");
  object->AddComponent<JournalBehaviour>();
  test.Step(0.01f);
  Journal().clear();
  object->SetActive(false);
  // Together with the earlier 0.01 s this completes a fixed step, so an active object would have
  // logged FixedUpdate here as well as Update and LateUpdate.
  test.Step(0.01f);
  object->SetActive(true);
  EXPECT_THAT(Journal(), ElementsAre("A.OnDisable", "A.OnEnable"));  // no second Awake or Start
}

TEST_F(FrameOrderTest, ParentDeactivationReachesTheWholeTreeInHierarchyOrder) {
  GameObject* parent = GameObject::Create("P");
  GameObject* child = GameObject::Create("C");
  child->transform().SetParent(&parent->transform());
  parent->AddComponent<JournalBehaviour>();
  child->AddComponent<JournalBehaviour>();
  Journal().clear();

  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  // Only the parent's own flag was changed. The child keeps activeSelf true, which is why
  // reactivating the parent alone brings it back.
  EXPECT_TRUE(child->activeSelf());
  parent->SetActive(true);
  EXPECT_THAT(Journal(), ElementsAre("P.OnDisable", "C.OnDisable", "P.OnEnable", "C.OnEnable"));
}

TEST_F(FrameOrderTest, AnObjectDestroyedInItsOwnAwakeNeverStarts) {
  GameObject* object = GameObject::Create("A");
  object->SetActive(false);
  // The flag can be set in time only because the object is inactive and Awake has not run yet.
  object->AddComponent<JournalBehaviour>()->destroyInAwake = true;
  Ref<GameObject> ref(object);
  object->SetActive(true);
  test.Step(0.02f);
  // A destroy requested in Awake stops OnEnable as well as Start. As the behaviour was never
  // enabled, OnDestroy comes without an OnDisable before it.
  EXPECT_THAT(Journal(), ElementsAre("A.Awake", "A.OnDestroy"));
  EXPECT_FALSE(ref);
}

TEST_F(FrameOrderTest, ObjectsCreatedDuringUpdateStartOnTheNextPassBeforeTheirFirstUpdate) {
  class Spawner : public Behaviour {
   public:
    void Update() override {
      // The flag limits this to one spawn. Without it the second step would add another object's
      // Awake and OnEnable to the list.
      if (!spawned) GameObject::Create("Spawned")->AddComponent<JournalBehaviour>();
      spawned = true;
    }
    bool spawned = false;
  };
  GameObject::Create("Spawner")->AddComponent<Spawner>();
  test.Step(0.01f);
  // The new object gets neither Start nor LateUpdate in the frame that made it, although
  // LateUpdate comes after Update in that frame.
  EXPECT_THAT(Journal(), ElementsAre("Spawned.Awake", "Spawned.OnEnable"));
  Journal().clear();
  test.Step(0.01f);
  EXPECT_THAT(Journal(), ElementsAre("Spawned.Start", "Spawned.FixedUpdate", "Spawned.Update",
                                     "Spawned.LateUpdate"));
}

// A delayed destroy and a call by name due in the same frame: the call (step 5) runs first and
// still finds the object, which goes at that frame's end (step 10). Level code that counts what
// is left must not wait for such a destroy to see it gone.
TEST_F(FrameOrderTest, ACallDueInTheFrameOfADelayedDestroyRunsFirstAndTheObjectGoesAtTheFrameEnd) {
  Ref<GameObject> doomed(GameObject::Create("Doomed"));
  auto* watcher = GameObject::Create("Watcher")->AddComponent<DestroyWatcher>();
  watcher->watched = doomed;
  test.Step();
  // The destroy is requested before the call and with the same delay, so the call does not come
  // first merely because it was asked for first.
  Destroy(doomed.Get(), 3.0f);
  watcher->Invoke("Look", 3.0f);
  // Stops right after the frame in which Look writes its entry. The cap of 400 frames turns a call
  // that never comes into a failed expectation instead of an endless loop.
  for (int frame = 0; frame < 400 && Journal().empty(); ++frame) test.Step();
  EXPECT_THAT(Journal(), ElementsAre("the call sees it"));
  EXPECT_FALSE(doomed) << "destroyed at the end of the call's frame";
}

}  // namespace
}  // namespace engine::testing
