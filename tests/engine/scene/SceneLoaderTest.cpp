// Scene and prefab files: what they build, and how they report what is wrong with them.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "engine/scene/Objects.h"
#include "engine/scene/Prefab.h"
#include "tests/support/Journal.h"
#include "tests/support/LinkHolder.h"
#include "tests/support/TestRuntime.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Scenes and prefabs from the test assets are loaded, and the objects, references, callbacks and
// error messages that result are examined. Lookups by name lead to the built objects, and from
// there the Refs held by LinkHolder are followed. Load errors are collected in the runtime's log
// rather than stopping the load, so a successful LoadScene alone does not mean that the file had
// no mistakes. The Journal shows which callbacks ran during loading and which waited for a Step.
class SceneLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override { Journal().clear(); }
  TestRuntime test{TestAssets()};
};

TEST_F(SceneLoaderTest, ReadsEveryKindOfFieldAndResolvesReferencesById) {
  ASSERT_TRUE(test.LoadScene("References"));
  // The message is evaluated only when the expectation fails, which means the list has at least
  // one entry and front() is valid.
  EXPECT_TRUE(test.Errors().empty()) << test.Errors().front();

  GameObject* holderObject = Find("Holder");
  // ASSERT ends the test here, because the lines below would otherwise go through a null pointer.
  ASSERT_NE(holderObject, nullptr);
  auto* holder = holderObject->GetComponent<LinkHolder>();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holderObject->tag(), "Player");
  EXPECT_EQ(holderObject->layer(), 4);
  EXPECT_EQ(holderObject->transform().position(), Vector3(1, 2, 0));
  EXPECT_FLOAT_EQ(holderObject->transform().localEulerAngles().z, 90.0f);
  EXPECT_EQ(holderObject->transform().localScale(), Vector3(2, 2, 1));

  ASSERT_TRUE(holder->target);
  EXPECT_EQ(holder->target->name(), "Target");
  // The target is inactive, and Find passes over inactive objects. The reference reaches it all
  // the same because it is resolved by id.
  EXPECT_FALSE(holder->target->activeSelf());
  EXPECT_EQ(holder->targetTransform.Get(), &holder->target->transform());
  ASSERT_TRUE(holder->journal);
  // A reference to a component and one to its object lead to the same place.
  EXPECT_EQ(&holder->journal->gameObject(), holder->target.Get());
  EXPECT_EQ(holder->count, 7);
  EXPECT_FLOAT_EQ(holder->speed, 1.5f);
  EXPECT_EQ(holder->label, "hello \"quoted\" ünïcødé");
  EXPECT_NEAR(holder->tint.g, 128.0f / 255.0f, 1e-3);
  EXPECT_NEAR(holder->tint.a, 128.0f / 255.0f, 1e-3);
  EXPECT_THAT(holder->offsets, ElementsAre(Vector2(1, 2), Vector2(3, 4)));
  EXPECT_EQ(holder->mode, LinkMode::Fast);
  ASSERT_TRUE(holder->prefab);
  EXPECT_EQ(holder->prefab->name(), "Marker");
  EXPECT_FALSE(holder->prefab->activeInHierarchy());  // a template never runs
}

TEST_F(SceneLoaderTest, ReportsEveryProblemWithFileObjectPathAndField) {
  // Loading succeeds in spite of five mistakes in the file, as each one costs only the part it
  // concerns.
  ASSERT_TRUE(test.LoadScene("FiveErrors"));
  // The unknown id on Ring4 comes last, even after Ring5, so references are resolved once the
  // fields of all objects have been read. A path names the parents of a nested object, as in
  // Ring5/Inner, and the index of a list element, as in offsets[0].
  EXPECT_THAT(test.Errors(),
              ElementsAre(HasSubstr("scenes/FiveErrors.json: Ring1/LinkHolder.speed: expected a number"),
                          HasSubstr("scenes/FiveErrors.json: Ring2/NoSuchComponent: unknown component type"),
                          HasSubstr("scenes/FiveErrors.json: Ring3: unknown key 'colour'"),
                          HasSubstr("scenes/FiveErrors.json: Ring5/Inner/LinkHolder.offsets[0]: expected a vector"),
                          HasSubstr("scenes/FiveErrors.json: Ring4/LinkHolder.target: no object or component has id 99")));
  // What is sound is still built and runs.
  EXPECT_NE(Find("Fine"), nullptr);
  EXPECT_THAT(Journal(), ElementsAre("Fine.Awake", "Fine.OnEnable"));
}

TEST_F(SceneLoaderTest, AFileThatIsNotJsonIsReportedAndLeavesAnEmptyScene) {
  // A known scene with an unreadable file still counts as loaded and becomes the active scene,
  // with no objects. A name that is not known returns false and changes nothing.
  ASSERT_TRUE(test.LoadScene("NotJson"));
  EXPECT_THAT(test.Errors(), ElementsAre(HasSubstr("scenes/NotJson.json: not valid JSON"),
                                         HasSubstr("Scene 'NotJson' failed to load")));
  EXPECT_EQ(test.runtime().scenes.GetActiveScene().rootCount(), 0);
}

TEST_F(SceneLoaderTest, AnUnknownSceneIsRefusedAndTheCurrentSceneStays) {
  ASSERT_TRUE(test.LoadScene("Lifecycle"));
  EXPECT_FALSE(test.LoadScene("NoSuchScene"));
  EXPECT_EQ(test.runtime().scenes.GetActiveScene().name(), "Lifecycle");
  EXPECT_TRUE(test.Logged("Scene 'NoSuchScene' couldn't be loaded"));
}

TEST_F(SceneLoaderTest, SceneLoadedComesAfterEveryAwakeAndOnEnableAndBeforeAnyStart) {
  // The handler has to be attached before the load, because the event is raised inside LoadScene.
  test.runtime().scenes.sceneLoaded.Add([](Scene& scene) { Journal().push_back("sceneLoaded " + scene.name()); });
  ASSERT_TRUE(test.LoadScene("Lifecycle"));
  // At 0.01 s no fixed step is due, so the list has no FixedUpdate entries. Each phase finishes
  // for all three objects before the next begins: every Start comes before the first Update.
  test.Step(0.01f);
  EXPECT_THAT(Journal(), ElementsAre("First.Awake", "First.OnEnable", "Second.Awake", "Second.OnEnable",
                                     "Child.Awake", "Child.OnEnable", "sceneLoaded Lifecycle", "First.Start",
                                     "Second.Start", "Child.Start", "First.Update", "Second.Update",
                                     "Child.Update", "First.LateUpdate", "Second.LateUpdate",
                                     "Child.LateUpdate"));
}

TEST_F(SceneLoaderTest, ASceneChangeDestroysTheOldObjectsAndEmptiesTheirRefs) {
  ASSERT_TRUE(test.LoadScene("Lifecycle"));
  Ref<GameObject> first(Find("First"));
  GameObject* kept = GameObject::Create("Kept");
  // Kept carries no behaviour that writes to the Journal, so its survival is checked through its
  // Ref alone.
  DontDestroyOnLoad(*kept);
  Ref<GameObject> keptRef(kept);
  // Drops the Awake and OnEnable entries of the first load, leaving only what the scene change
  // causes.
  Journal().clear();

  ASSERT_TRUE(test.LoadScene("Empty"));
  // No Step is needed here: the old objects are already gone when LoadScene returns.
  EXPECT_FALSE(first);
  EXPECT_TRUE(keptRef);
  // Each object gets OnDisable and OnDestroy together before the next one's turn, rather than all
  // being disabled first.
  EXPECT_THAT(Journal(), ElementsAre("First.OnDisable", "First.OnDestroy", "Second.OnDisable",
                                     "Second.OnDestroy", "Child.OnDisable", "Child.OnDestroy"));
}

TEST_F(SceneLoaderTest, APrefabIsOneTemplateAndInstancesRemapTheirInnerReferences) {
  auto prefab = test.runtime().assets.Load<Prefab>("prefabs/Marker.json");
  ASSERT_TRUE(prefab && prefab->root);
  // Loading the same path again gives the same root object. A change made to the template would
  // therefore show in later copies.
  EXPECT_EQ(test.runtime().assets.Load<Prefab>("prefabs/Marker.json")->root, prefab->root);

  GameObject* copy = Instantiate(*prefab->root);
  EXPECT_EQ(copy->name(), "Marker(Clone)");
  EXPECT_TRUE(copy->activeInHierarchy());
  // The prefab was loaded before this and left no entry, so these two come from the copy's Tip
  // alone.
  EXPECT_THAT(Journal(), ElementsAre("Tip.Awake", "Tip.OnEnable"));  // inside Instantiate
  auto* holder = copy->GetComponent<LinkHolder>();
  ASSERT_TRUE(holder && holder->target);
  EXPECT_EQ(holder->target.Get(), &copy->transform().GetChild(0)->gameObject());
  // A reference left on the template's child would make every copy point at one object that never
  // runs.
  EXPECT_NE(holder->target.Get(), &prefab->root->transform().GetChild(0)->gameObject());
  EXPECT_EQ(holder->count, 3);
}

}  // namespace
}  // namespace engine::testing
