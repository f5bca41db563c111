// Game objects, transforms, handles, lookups and events.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "engine/core/Event.h"
#include "engine/scene/Objects.h"
#include "tests/support/Journal.h"
#include "tests/support/LinkHolder.h"
#include "tests/support/TestRuntime.h"
#include "engine/time/TimeState.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Small object trees are built in code and then checked for how objects live, move, get found, get
// copied and signal each other. Positions are compared by distance with a tolerance, since turns
// and scales leave rounding errors. Destroy only marks an object and the next step removes it, so
// the tests look both before and after a Step. Refused operations are checked twice: by the state
// staying as it was and by the message in the log.
MATCHER_P(Near3, expected, "") { return Vector3::Distance(arg, expected) < 1e-4f; }

class ObjectModelTest : public ::testing::Test {
 protected:
  void SetUp() override { Journal().clear(); }
  TestRuntime test;
};

TEST_F(ObjectModelTest, ARefReadsEmptyOnlyOnceTheDestroyTakesEffectAtTheEndOfTheFrame) {
  GameObject* object = GameObject::Create("Doomed");
  auto* behaviour = object->AddComponent<JournalBehaviour>();
  Ref<GameObject> objectRef(object);
  Ref<JournalBehaviour> behaviourRef(behaviour);
  Destroy(object);
  EXPECT_TRUE(objectRef);
  EXPECT_TRUE(object->IsDestroyPending());
  EXPECT_EQ(Find("Doomed"), object);  // still there until the end of the frame
  test.Step();
  EXPECT_FALSE(objectRef);
  // The component was not destroyed by itself. It goes with its object, and its Ref empties in the
  // same step.
  EXPECT_FALSE(behaviourRef);
  EXPECT_EQ(objectRef, nullptr);
}

TEST_F(ObjectModelTest, ADelayedDestroyWaitsForScaledTime) {
  Ref<GameObject> object(GameObject::Create("Later"));
  Destroy(object.Get(), 0.5f);
  // Uses up 0.4 s of the 0.5 s delay in steps of 0.1 s, leaving 0.1 s.
  test.StepSeconds(0.4, 0.1f);
  EXPECT_TRUE(object);
  Time().timeScale = 0.0f;
  // A full second passes with the time scale at zero, far more than the 0.1 s still missing, yet
  // none of it counts towards the delay.
  test.StepSeconds(1.0, 0.1f);
  EXPECT_TRUE(object);
  Time().timeScale = 1.0f;
  // Scaled time now reaches 0.4 + 0.2 = 0.6 s, which is past the delay of 0.5 s.
  test.StepSeconds(0.2, 0.1f);
  EXPECT_FALSE(object);
}

TEST_F(ObjectModelTest, DestroyingAComponentLeavesTheObject) {
  GameObject* object = GameObject::Create("A");
  object->AddComponent<JournalBehaviour>();
  Destroy(object->GetComponent<JournalBehaviour>());
  test.Step();
  EXPECT_EQ(object->GetComponent<JournalBehaviour>(), nullptr);
  EXPECT_THAT(Journal(), ElementsAre("A.Awake", "A.OnEnable", "A.OnDisable", "A.OnDestroy"));
  // The one component left is the Transform, which an object cannot lose: the attempt below is
  // refused and logged.
  EXPECT_EQ(object->components().size(), 1u);
  DestroyImmediate(&object->transform());
  EXPECT_TRUE(test.Logged("Can't destroy the Transform of 'A'"));
}

TEST_F(ObjectModelTest, SetParentKeepsTheWorldPoseOrTheLocalOne) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform().SetPosition(Vector3(10, 0, 0));
  parent->transform().SetLocalEulerAngles(Vector3(0, 0, 90));
  parent->transform().SetLocalScale(Vector3(2, 2, 2));

  GameObject* kept = GameObject::Create("Kept");
  kept->transform().SetPosition(Vector3(10, 4, 0));
  kept->transform().SetParent(&parent->transform(), true);
  EXPECT_THAT(kept->transform().position(), Near3(Vector3(10, 4, 0)));
  // The world offset from the parent is (0, 4, 0). Undoing the 90 degree turn gives (4, 0, 0), and
  // dividing by the scale of 2 gives (2, 0, 0).
  EXPECT_THAT(kept->transform().localPosition(), Near3(Vector3(2, 0, 0)));
  EXPECT_THAT(kept->transform().lossyScale(), Near3(Vector3(1, 1, 1)));

  GameObject* local = GameObject::Create("Local");
  local->transform().SetLocalPosition(Vector3(1, 0, 0));
  local->transform().SetParent(&parent->transform(), false);
  EXPECT_THAT(local->transform().localPosition(), Near3(Vector3(1, 0, 0)));
  // The local (1, 0, 0) is scaled to (2, 0, 0), turned by 90 degrees to (0, 2, 0) and moved by the
  // parent's (10, 0, 0).
  EXPECT_THAT(local->transform().position(), Near3(Vector3(10, 2, 0)));
  EXPECT_THAT(parent->transform().TransformPoint(Vector3(1, 0, 0)), Near3(Vector3(10, 2, 0)));
  EXPECT_THAT(parent->transform().InverseTransformPoint(Vector3(10, 2, 0)), Near3(Vector3(1, 0, 0)));
}

TEST_F(ObjectModelTest, ChildrenKeepTheirSiblingOrderAndBadIndicesAreLogged) {
  Transform& parent = GameObject::Create("Parent")->transform();
  for (const char* name : {"A", "B", "C"}) GameObject::Create(name)->transform().SetParent(&parent);
  // New children are appended, giving A, B, C. Moving C to index 0 shifts the other two up by one
  // without changing their order.
  parent.GetChild(2)->SetSiblingIndex(0);
  std::vector<std::string> names;
  for (Transform* child : parent.children()) names.push_back(child->gameObject().name());
  EXPECT_THAT(names, ElementsAre("C", "A", "B"));
  EXPECT_EQ(parent.Find("A")->GetSiblingIndex(), 1);
  EXPECT_EQ(parent.GetChild(3), nullptr);
  EXPECT_TRUE(test.Logged("Transform child out of bounds: 'Parent' has 3 children, index 3"));
}

TEST_F(ObjectModelTest, ParentingUnderOwnChildIsRefused) {
  Transform& parent = GameObject::Create("Parent")->transform();
  Transform& child = GameObject::Create("Child")->transform();
  child.SetParent(&parent);
  // Accepting this would make a loop in which each is the other's parent. The call leaves the tree
  // unchanged, so the parent is still a root.
  parent.SetParent(&child);
  EXPECT_EQ(parent.parent(), nullptr);
  EXPECT_TRUE(test.Logged("Can't parent 'Parent' under its own child 'Child'"));
}

struct AngleCase {
  float set;
  float readBack;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// AngleCase. Failed cases then print the angles instead of raw bytes.
void PrintTo(const AngleCase& c, std::ostream* out) { *out << c.set << " reads back as " << c.readBack; }

class EulerReadbackTest : public ObjectModelTest, public ::testing::WithParamInterface<AngleCase> {};

TEST_P(EulerReadbackTest, ASetAngleReadsBackByTheScreenAngleRule) {
  Transform& transform = GameObject::Create("Turned")->transform();
  transform.SetLocalEulerAngles(Vector3(0, 0, GetParam().set));
  EXPECT_FLOAT_EQ(transform.localEulerAngles().z, GetParam().readBack);
  // The object has no parent, so its world angle must equal its local one.
  EXPECT_FLOAT_EQ(transform.eulerAngles().z, GetParam().readBack);
}

// Angles are brought into one turn: -90 + 360 = 270 and 450 - 360 = 90. Just below a full turn the
// result goes negative instead: 359.99 stays as it is, while 359.998 reads back as about -0.002.
// The last expectation is computed in float so that it carries the same rounding.
INSTANTIATE_TEST_SUITE_P(Angles, EulerReadbackTest,
                         ::testing::Values(AngleCase{0, 0}, AngleCase{30, 30}, AngleCase{90, 90},
                                           AngleCase{180, 180}, AngleCase{270, 270}, AngleCase{-90, 270},
                                           AngleCase{450, 90}, AngleCase{359.99f, 359.99f},
                                           AngleCase{359.998f, 359.998f - 360.0f}));

TEST_F(ObjectModelTest, ARotationMadeByTurnsReadsBackNearAFullTurnAsATinyNegativeAngle) {
  Transform& transform = GameObject::Create("Turned")->transform();
  // Four quarter turns add up to a full one, but each leaves a rounding error, so the angle may
  // end on either side of zero. A reading such as 359.9999 would fail the upper bound.
  for (int i = 0; i < 4; ++i) transform.Rotate(Vector3(0, 0, 90));
  const float z = transform.eulerAngles().z;
  EXPECT_GT(z, -0.0058f);
  EXPECT_LT(z, 0.0058f);
}

TEST_F(ObjectModelTest, LookupsFindActiveObjectsByNamePathTagAndType) {
  GameObject* canvas = GameObject::Create("Canvas");
  GameObject* star = GameObject::Create("Star");
  star->SetTag("Collectible");
  star->transform().SetParent(&canvas->transform());
  star->AddComponent<LinkHolder>();
  GameObject* hidden = GameObject::Create("Hidden");
  hidden->SetTag("Collectible");
  // Hidden shares the tag with Star, so the lookups by name and by tag both have to skip it for
  // being inactive.
  hidden->SetActive(false);

  EXPECT_EQ(Find("Star"), star);
  EXPECT_EQ(Find("Canvas/Star"), star);
  EXPECT_EQ(Find("Hidden"), nullptr);
  EXPECT_THAT(FindGameObjectsWithTag("Collectible"), ElementsAre(star));
  EXPECT_EQ(FindObjectOfType<LinkHolder>(), star->GetComponent<LinkHolder>());
  EXPECT_EQ(canvas->GetComponentInChildren<LinkHolder>(), star->GetComponent<LinkHolder>());
  // The search upwards begins at the object itself, so Star's own Transform is found before the
  // Canvas one.
  EXPECT_EQ(star->GetComponentInParent<Transform>(), &star->transform());
}

TEST_F(ObjectModelTest, InstantiateCopiesFieldsAndRemapsReferencesInsideTheTree) {
  GameObject* original = GameObject::Create("Original");
  GameObject* inner = GameObject::Create("Inner");
  inner->transform().SetParent(&original->transform());
  GameObject* outside = GameObject::Create("Outside");
  auto* holder = original->AddComponent<LinkHolder>();
  // One reference points inside the copied tree and the other outside it, so that both treatments
  // are covered.
  holder->target = Ref<GameObject>(inner);
  holder->prefab = Ref<GameObject>(outside);
  holder->count = 5;
  original->transform().SetPosition(Vector3(3, 4, 0));

  GameObject* copy = Instantiate(*original);
  auto* copied = copy->GetComponent<LinkHolder>();
  EXPECT_EQ(copy->name(), "Original(Clone)");
  EXPECT_EQ(copied->count, 5);
  // The reference now leads to the copy's own child and no longer to the original Inner, so the
  // two trees do not share it.
  EXPECT_EQ(copied->target.Get(), &copy->transform().GetChild(0)->gameObject());
  EXPECT_EQ(copied->prefab.Get(), outside);  // outside the copied tree: kept
  EXPECT_THAT(copy->transform().position(), Near3(Vector3(3, 4, 0)));

  GameObject* placed = Instantiate(*original, Vector3(7, 0, 0), Quaternion::identity(), &outside->transform());
  EXPECT_EQ(placed->transform().parent(), &outside->transform());
  // The given position replaces the original's (3, 4, 0).
  EXPECT_THAT(placed->transform().position(), Near3(Vector3(7, 0, 0)));
}

TEST_F(ObjectModelTest, EventHandlersMayRemoveThemselvesAndOwnedHandlersDieWithTheirOwner) {
  Event<int> event;
  std::vector<std::string> calls;
  // Declared before Add because the handler captures it by reference. The handler reads it only
  // during Invoke, by which time the assignment has been made.
  EventConnection first;
  first = event.Add([&](int value) {
    calls.push_back("first " + std::to_string(value));
    event.Remove(first);
  });
  event.Add([&](int value) {
    calls.push_back("second " + std::to_string(value));
    // A handler added during a dispatch waits for the next one. The copy added in Invoke(1) runs
    // in Invoke(2), while the one added in Invoke(2) never runs, so its text appears only once.
    event.Add([&](int) { calls.push_back("added during dispatch"); });
  });
  GameObject* owner = GameObject::Create("Owner");
  event.Add(Ref<Object>(owner), [&](int) { calls.push_back("owned"); });

  event.Invoke(1);
  Destroy(owner);
  // The owner is really gone only after this frame. Its handler then drops out without having been
  // removed by hand.
  test.Step();
  event.Invoke(2);
  EXPECT_THAT(calls, ElementsAre("first 1", "second 1", "owned", "second 2", "added during dispatch"));
}

}  // namespace
}  // namespace engine::testing
