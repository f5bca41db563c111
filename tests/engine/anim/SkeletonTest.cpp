// Skeletons: parts built from their data, tracks of named animations, completion and the
// current name, layering, freezing, and the canvas variant.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Objects.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestRuntime.h"
#include "engine/assets/AssetDatabase.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

constexpr float kStep = 0.25f;

// Receives the skeleton's animation events; it sits on the same object as the skeleton and keeps
// the texts in order.
class Listener : public Behaviour {
 public:
  std::vector<std::string> heard;
  void Say(std::string text) { heard.push_back(text); }
};

// Events call by name, so "Say" must be registered before a skeleton can reach it.
[[maybe_unused]] const auto listenerType =
    RegisterType<Listener>("SkeletonListener").Base<Behaviour>().Method("Say", &Listener::Say);

class SkeletonTest : public ::testing::Test {
 protected:
  // A doll skeleton (body, head, arm, tear) in the world.
  Skeleton& MakeDoll() {
    GameObject* object = GameObject::Create("Mokri");
    object->AddComponent<Listener>();
    return *AddUnawake<Skeleton>(*object);
  }
  // Adds the skeleton with its data set before it wakes, as a scene file does.
  template <class T>
  T* AddUnawake(GameObject& object) {
    // A component added to an active object wakes at once, and the skeleton builds its parts from
    // the data on waking. Switching the object off delays that until the data is set.
    object.SetActive(false);
    T* skeleton = object.AddComponent<T>();
    skeleton->skeletonData = Assets().Load<SkeletonData>("anim/doll.skeleton.json");
    object.SetActive(true);
    return skeleton;
  }
  // Euler angles come back from 0 to 360, so the tests write a turn of -15 degrees as 360 - 15.
  // The part must exist, as the result of FindPart is not checked.
  float Angle(const Skeleton& skeleton, const char* part) const {
    return skeleton.FindPart(part)->transform().localEulerAngles().z;
  }
  TestRuntime test{TestAssets()};
};

// No step is needed for the parts to exist: they are looked up straight after waking. The head
// keeps order 2 although sortingOrder became 10 afterwards. A part hidden in the setup pose, like
// the tear, is still built, with its renderer disabled.
TEST_F(SkeletonTest, PartsAreBuiltUnderOneChildInTheirSetupPose) {
  Skeleton& doll = MakeDoll();
  doll.sortingOrder = 10;  // read when the parts are built: already done
  Transform* parts = doll.transform().Find(Skeleton::kPartsName);
  ASSERT_TRUE(parts);
  EXPECT_EQ(doll.transform().childCount(), 1);
  ASSERT_TRUE(parts->Find("body/head/tear"));
  ASSERT_TRUE(parts->Find("body/arm"));
  test.Step(kStep);
  EXPECT_EQ(doll.FindPart("head")->transform().localPosition(), Vector3(0, 1, 0));
  EXPECT_NEAR(Angle(doll, "arm"), 10.0f, 1e-4f);
  EXPECT_FALSE(doll.FindPart("tear")->GetComponent<SpriteRenderer>()->enabled());
  EXPECT_EQ(doll.FindPart("head")->GetComponent<SpriteRenderer>()->sortingOrder, 2);
  EXPECT_EQ(doll.FindPart("head")->GetComponent<SpriteRenderer>()->sprite, Assets().Load<Sprite>("anim/blue.svg"));
  EXPECT_EQ(doll.CurrentAnimationName(0), "");
  EXPECT_EQ(doll.FindPart("nose"), nullptr);
}

// The head turns from 0 to -30 degrees: -15 after 0.25 s, then -30 held to the end. Running on to
// 1.25 s, well past the end, proves that completion and the "ate" event come once and that the
// same entry stays current.
TEST_F(SkeletonTest, AOneShotCompletesOnceAndStaysCurrentOnItsLastFrame) {
  Skeleton& doll = MakeDoll();
  int completions = 0;
  auto entry = doll.SetAnimation(0, "eat", false);
  entry->OnComplete([&completions] { ++completions; });
  test.Step(kStep);
  EXPECT_NEAR(Angle(doll, "head"), 360.0f - 15.0f, 1e-3f);
  EXPECT_TRUE(doll.FindPart("tear")->GetComponent<SpriteRenderer>()->enabled());
  test.StepSeconds(1.0, kStep);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(entry->IsComplete());
  EXPECT_EQ(doll.CurrentAnimationName(0), "eat");
  EXPECT_EQ(doll.GetCurrent(0), entry);
  EXPECT_NEAR(Angle(doll, "head"), 360.0f - 30.0f, 1e-3f);
  EXPECT_THAT(doll.GetComponent<Listener>()->heard, ElementsAre("ate"));
}

// Walk's pass is 0.5 s, so 1.25 s holds two full passes and 0.25 s of the third, where the body
// stands at 0.5. A looping entry reports each pass through the callback but does not count as
// complete itself.
TEST_F(SkeletonTest, ALoopCompletesAtTheEndOfEveryPass) {
  Skeleton& doll = MakeDoll();
  int completions = 0;
  doll.SetAnimation(0, "walk", true)->OnComplete([&completions] { ++completions; });
  test.StepSeconds(1.25, kStep);
  EXPECT_EQ(completions, 2);
  EXPECT_FALSE(doll.GetCurrent(0)->IsComplete());
  EXPECT_NEAR(doll.FindPart("body")->transform().localPosition().y, 0.5f, 1e-5f);
}

TEST_F(SkeletonTest, ACompletionCanSetTheNextAnimation) {
  Skeleton& doll = MakeDoll();
  // The callback replaces the track while the skeleton is updating that very track, so the update
  // must survive a new entry being set from inside it.
  doll.SetAnimation(0, "eat", false)->OnComplete([&doll] { doll.SetAnimation(0, "walk", true); });
  test.StepSeconds(0.5, kStep);
  EXPECT_EQ(doll.CurrentAnimationName(0), "walk");
  EXPECT_NEAR(Angle(doll, "arm"), 360.0f - 20.0f, 1e-3f);  // walk's first frame, in the same step
  EXPECT_NEAR(Angle(doll, "head"), 0.0f, 1e-3f);           // back in its setup pose
  // Walk was entered at time 0 in the step before; this step brings it to 0.25 s, where the arm
  // passes 0.
  test.Step(kStep);
  EXPECT_NEAR(Angle(doll, "arm"), 0.0f, 1e-3f);
}

// Track 1 is set first on purpose: the track number decides which one wins, not the order of the
// calls. Properties that the higher track does not key still come from the lower one.
TEST_F(SkeletonTest, HigherTracksWinWhereBothKeyAProperty) {
  Skeleton& doll = MakeDoll();
  doll.SetAnimation(1, "wave", false);
  doll.SetAnimation(0, "walk", true);
  test.Step(kStep);
  EXPECT_NEAR(Angle(doll, "arm"), 45.0f, 1e-3f);                                  // track 1
  EXPECT_NEAR(doll.FindPart("body")->transform().localPosition().y, 0.5f, 1e-5f);  // track 0
  // With track 1 gone the arm is walk's again. The second step completes the 0.5 s pass, so the
  // arm is at the start angle of -20.
  doll.ClearTrack(1);
  test.Step(kStep);  // walk alone, back at its start
  EXPECT_NEAR(Angle(doll, "arm"), 360.0f - 20.0f, 1e-3f);
  EXPECT_EQ(doll.CurrentAnimationName(1), "");
}

// The freeze is set before the first step, so a whole second passes with the entry still at time
// 0, although its first frame is applied. Once released, the 0.5 s clip runs to its end.
TEST_F(SkeletonTest, FreezeHoldsTheTracksWhereTheyAre) {
  Skeleton& doll = MakeDoll();
  doll.SetAnimation(0, "eat", false);
  doll.freeze = true;
  test.StepSeconds(1.0, kStep);
  EXPECT_NEAR(Angle(doll, "head"), 0.0f, 1e-3f);  // the first frame, shown
  EXPECT_FALSE(doll.GetCurrent(0)->IsComplete());
  doll.freeze = false;
  test.StepSeconds(0.5, kStep);
  EXPECT_TRUE(doll.GetCurrent(0)->IsComplete());
}

TEST_F(SkeletonTest, UnknownNamesAreLoggedAndChangeNothing) {
  Skeleton& doll = MakeDoll();
  doll.SetAnimation(0, "walk", true);
  bool called = false;
  // An unknown name still gives an entry that can be used, so callers may chain OnComplete without
  // a check. It carries the requested name but sits on no track, and its callback is not called.
  auto stray = doll.SetAnimation(0, "fly", false);
  stray->OnComplete([&called] { called = true; });
  doll.SetAnimation(-1, "walk", true);
  test.StepSeconds(1.0, kStep);
  EXPECT_EQ(doll.CurrentAnimationName(0), "walk");
  EXPECT_EQ(stray->animationName(), "fly");
  EXPECT_FALSE(called);
  EXPECT_TRUE(test.Logged("Skeleton 'Mokri': no animation named 'fly'; nothing changes"));
  EXPECT_TRUE(test.Logged("Skeleton 'Mokri': track -1 does not exist; nothing changes"));
}

// Both skeletons ask for "idle". The objects stay inactive while they are set up, so the second
// can get its "walk" before it wakes; its starting animation must then leave track 0 alone.
TEST_F(SkeletonTest, TheStartingAnimationPlaysUnlessAnotherComponentSetsOneFirst) {
  Skeleton* skeletons[2];
  // A reference to the array slot, so the assignment in the loop fills the array.
  for (Skeleton*& skeleton : skeletons) {
    GameObject* object = GameObject::Create("Mokri");
    object->SetActive(false);
    skeleton = object->AddComponent<Skeleton>();
    skeleton->skeletonData = Assets().Load<SkeletonData>("anim/doll.skeleton.json");
    skeleton->animationName = "idle";
    skeleton->loop = true;
  }
  skeletons[1]->SetAnimation(0, "walk", true);  // as another component's Awake might, first
  for (Skeleton* skeleton : skeletons) skeleton->gameObject().SetActive(true);
  test.Step(kStep);
  EXPECT_EQ(skeletons[0]->CurrentAnimationName(), "idle");
  EXPECT_TRUE(skeletons[0]->GetCurrent(0)->loop());
  EXPECT_EQ(skeletons[1]->CurrentAnimationName(), "walk");
}

// The parts exist when the doll is copied, so they are cloned with it. Building them again would
// give the copy a second child or a second body under the parts object. The arm angles, 0 in walk
// and 10 in the setup pose, show that the copy moves its own parts and not the doll's.
TEST_F(SkeletonTest, ACopyReusesTheCopiedParts) {
  Skeleton& doll = MakeDoll();
  GameObject* copy = Instantiate(doll.gameObject());
  auto* copied = copy->GetComponent<Skeleton>();
  copied->SetAnimation(0, "walk", true);
  test.Step(kStep);
  EXPECT_EQ(copy->transform().childCount(), 1);
  EXPECT_EQ(copy->transform().Find(Skeleton::kPartsName)->childCount(), 1);
  EXPECT_TRUE(copied->FindPart("arm")->transform().IsChildOf(copy->transform()));
  EXPECT_NEAR(Angle(*copied, "arm"), 0.0f, 1e-3f);
  EXPECT_NEAR(Angle(doll, "arm"), 10.0f, 1e-3f);
}

// The same data is used at 100 canvas units to one world unit: walk's body height of 0.5 becomes
// 50, and the head's offset of 1 becomes 100. The parts get a RectTransform and an Image in place
// of a SpriteRenderer.
TEST_F(SkeletonTest, ASkeletonGraphicDrawsImagesAtCanvasScale) {
  RectTransform& rect = RectTransform::CreateObject("Box");
  auto& graphic = *AddUnawake<SkeletonGraphic>(rect.gameObject());
  graphic.SetAnimation(0, "walk", true);
  test.Step(kStep);
  GameObject* body = graphic.FindPart("body");
  ASSERT_TRUE(body);
  EXPECT_TRUE(dynamic_cast<RectTransform*>(&body->transform()));
  ASSERT_TRUE(body->GetComponent<Image>());
  EXPECT_FALSE(body->GetComponent<SpriteRenderer>());
  EXPECT_NEAR(body->transform().localPosition().y, 50.0f, 1e-3f);
  EXPECT_EQ(graphic.FindPart("head")->transform().localPosition(), Vector3(0, 100, 0));
  // Parts are siblings in drawing order.
  EXPECT_EQ(graphic.FindPart("arm")->transform().GetSiblingIndex(), 0);
  // The head comes after the arm, which draws it over the arm; sibling order does here what the
  // sorting order does in the world.
  EXPECT_EQ(graphic.FindPart("head")->transform().GetSiblingIndex(), 1);
}

TEST(SkeletonDataTest, ProblemsAreReportedAndTheSoundPartsKept) {
  TestRuntime test(TestAssets());
  const auto data = Assets().Load<SkeletonData>("anim/broken.skeleton.json");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->parts.size(), 2u);
  // The animation itself is kept although its curve for an unknown part is dropped, so looking it
  // up by name still works.
  ASSERT_TRUE(data->FindAnimation("spin"));
  EXPECT_TRUE(data->FindAnimation("spin")->curves.empty());
  const char* errors[] = {
      "anim/broken.skeleton.json: parts[1].parent: no earlier part named 'head' (list parents before their children)",
      "anim/broken.skeleton.json: parts[2]: a part needs a \"name\" of its own",
      "anim/broken.skeleton.json: animations.spin: a curve keys the part 'tail', which the skeleton does not have",
  };
  // Each message is compared as a whole, path included, so a change of wording in the loader shows
  // up here.
  for (const char* error : errors) EXPECT_THAT(test.Errors(), ::testing::Contains(std::string(error)));
}

}  // namespace
}  // namespace engine::testing
