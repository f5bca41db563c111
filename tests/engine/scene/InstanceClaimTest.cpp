// The one way a single-instance class claims its Instance: what each second-copy rule does to
// the newcomer and to the earlier instance, which instances survive a scene change, and that a
// destroyed instance reads as absent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/InstanceClaim.h"
#include "engine/scene/InstanceRegistry.h"
#include "engine/scene/Objects.h"
#include "tests/support/TestRuntime.h"

namespace engine::testing {
namespace {

// A table of rules is run against two Manager objects, First and Newcomer, with both claiming the
// instance and the outcome read back after a frame. The registry lookup, the Refs to object and
// component, and the log together show who is the instance, what was removed and what was
// reported. Further tests cover scene changes, a destroyed instance and subclasses. Removals take
// effect at the end of a frame, so a Step has to come between a claim and the checks on what is
// left.
class Manager : public Behaviour {};

// Object and component are held by separate Refs because a rule may remove the component and leave
// its object standing.
struct Made {
  Ref<GameObject> object;
  Ref<Manager> manager;
};

Made MakeManager(const char* name) {
  GameObject* object = GameObject::Create(name);
  return {object, object->AddComponent<Manager>()};
}

struct SecondCopyCase {
  const char* name;
  InstanceRule rule;
  // Used twice: as the expected result of the newcomer's claim, and to pick which manager the
  // registry must return afterwards.
  bool newcomerIsInstance;
  bool newcomerObjectStays, newcomerManagerStays;
  bool earlierManagerStays;  // the earlier one's object always stays
  std::string warning;       // "" for none
};

TEST(InstanceClaimTest, EachRuleSettlesASecondCopyItsOwnWay) {
  // The message starts with the newcomer's name, takes the word "gate" from the rule and quotes
  // the earlier object's name.
  const std::string gateWarning = "Newcomer: a second gate in the scene; it removes itself and 'First' stays the gate";
  // Rules that leave out the word expect no warning. "takes over" and "replaces" both make the
  // newcomer the instance and differ only in the earlier manager, which is removed in the first
  // case and stays in the second.
  const std::vector<SecondCopyCase> cases = {
      {"stays aside", {SecondCopy::StaysAside}, false, true, true, true, ""},
      {"removes its object", {SecondCopy::RemovesItsObject}, false, false, false, true, ""},
      {"removes its component", {SecondCopy::RemovesItsComponent}, false, true, false, true, ""},
      {"removes its component, warning",
       {SecondCopy::RemovesItsComponent, InstanceLifetime::Scene, "gate"}, false, true, false, true, gateWarning},
      {"removes its object, warning",
       {SecondCopy::RemovesItsObject, InstanceLifetime::Scene, "gate"}, false, false, false, true, gateWarning},
      {"takes over", {SecondCopy::TakesOver}, true, true, true, false, ""},
      {"replaces", {SecondCopy::Replaces}, true, true, true, true, ""},
  };
  for (const SecondCopyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row gets its own runtime, so the log read below holds only that row's warnings.
    TestRuntime test;
    const Made first = MakeManager("First");
    ASSERT_TRUE(ClaimInstance(*first.manager, c.rule)) << "the first one is the instance";
    // A repeated claim must not treat the instance as a second copy of itself. Under a removing
    // rule that would cost it its object or component.
    ASSERT_TRUE(ClaimInstance(*first.manager, c.rule)) << "claiming again changes nothing";

    const Made newcomer = MakeManager("Newcomer");
    EXPECT_EQ(ClaimInstance(*newcomer.manager, c.rule), c.newcomerIsInstance);
    test.Step();  // destroys happen at the frame's end

    EXPECT_EQ(Instances().Get<Manager>(), c.newcomerIsInstance ? newcomer.manager.Get() : first.manager.Get());
    EXPECT_TRUE(first.object);
    EXPECT_EQ(bool(first.manager), c.earlierManagerStays);
    EXPECT_EQ(bool(newcomer.object), c.newcomerObjectStays);
    EXPECT_EQ(bool(newcomer.manager), c.newcomerManagerStays);
    std::vector<std::string> warnings;
    for (const LogEntry& entry : test.log()) {
      if (entry.level == LogLevel::Warning) warnings.push_back(entry.message);
    }
    // Compares the whole list, so a missing warning, an extra one or a repeated one fails the row.
    EXPECT_EQ(warnings, c.warning.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.warning});
  }
}

TEST(InstanceClaimTest, OnlyAnInstanceKeptAcrossScenesOutlivesASceneChange) {
  for (InstanceLifetime lifetime : {InstanceLifetime::Scene, InstanceLifetime::AcrossScenes}) {
    const bool kept = lifetime == InstanceLifetime::AcrossScenes;
    SCOPED_TRACE(kept ? "across scenes" : "scene");
    TestRuntime test(TestAssets());
    ASSERT_TRUE(test.LoadScene("Empty"));
    const Made made = MakeManager("Manager");
    ASSERT_TRUE(ClaimInstance(*made.manager, {SecondCopy::RemovesItsObject, lifetime}));

    ASSERT_TRUE(test.LoadScene("Empty"));
    // Loading a scene of the same name still counts as a scene change: an instance with Scene
    // lifetime is gone and reads as null.
    EXPECT_EQ(Instances().Get<Manager>(), kept ? made.manager.Get() : nullptr);

    // The loading scene made again: its second copy removes itself while the first is kept.
    const Made again = MakeManager("Manager");
    // With Scene lifetime the place is free again, so the new copy claims it and the result is
    // true. With AcrossScenes the first one still holds it, so the result is false.
    EXPECT_EQ(ClaimInstance(*again.manager, {SecondCopy::RemovesItsObject, lifetime}), !kept);
  }
}

TEST(InstanceClaimTest, ADestroyedInstanceReadsAsAbsentAndTheNextOneClaims) {
  TestRuntime test;
  const Made first = MakeManager("First");
  ASSERT_TRUE(ClaimInstance(*first.manager, {SecondCopy::RemovesItsObject}));
  Destroy(first.object.Get());
  test.Step();
  EXPECT_EQ(Instances().Get<Manager>(), nullptr);

  const Made next = MakeManager("Next");
  EXPECT_TRUE(ClaimInstance(*next.manager, {SecondCopy::RemovesItsObject}));
  EXPECT_EQ(Instances().Get<Manager>(), next.manager.Get());
  // Gives a pending removal the chance to take effect. Without this frame the check below would
  // pass even if the newcomer had been marked for destruction.
  test.Step();
  EXPECT_TRUE(next.object) << "nothing earlier was there for it to yield to";
}

TEST(InstanceClaimTest, EachClassHasItsOwnInstance) {
  class OtherManager : public Manager {};
  TestRuntime test;
  const Made manager = MakeManager("Manager");
  auto* other = GameObject::Create("Other")->AddComponent<OtherManager>();
  ASSERT_TRUE(ClaimInstance(*manager.manager, {SecondCopy::RemovesItsObject}));
  // If the registry counted a subclass under its base, this claim would be a second copy of
  // Manager and return false.
  EXPECT_TRUE(ClaimInstance(*other, {SecondCopy::RemovesItsObject})) << "a subclass is a class of its own";
  EXPECT_EQ(Instances().Get<Manager>(), manager.manager.Get());
  EXPECT_EQ(Instances().Get<OtherManager>(), other);
}

}  // namespace
}  // namespace engine::testing
