/*
 * Waits on simulated frames and feeds finger input, so a test can find a hanging fish, cut its
 * rope and see it eaten. Lookups read the current stage afresh through level, which SetUp must
 * have set. FeedFrom chains the helpers: FishOn picks the fish, CutAtSwingEnd times the stroke,
 * SwipeAcross makes it.
 */
#include "tests/game/levels/fish_ropes/FishRopesFixture.h"

#include <cmath>

#include "engine/scene/GameObject.h"

namespace game::testing {

using engine::Vector3;

void FishRopesTest::SetUp() {
  OpenLevel("Lv9", "Lv10");
  level = Lv9_GameManager::Instance();
  ASSERT_NE(level, nullptr);
  ASSERT_TRUE(StepUntil([&] { return !HangingFish().empty(); }, 0.5)) << "the first fish is caught by its hook";
}

std::vector<FishController*> FishRopesTest::HangingFish() const {
  std::vector<FishController*> hanging;
  const engine::GameObject* stage = level->currentStage();
  if (!stage) return hanging;
  for (FishController* fish : stage->GetComponentsInChildren<FishController>()) {
    // A cut fish has no joint, so it drops out here though it is still on the stage.
    if (fish->joint()) hanging.push_back(fish);
  }
  return hanging;
}

FishController* FishRopesTest::FishOn(const std::string& hook) const {
  for (FishController* fish : HangingFish()) {
    if (fish->currentHook() && fish->currentHook()->name() == hook) return fish;
  }
  return nullptr;
}

float FishRopesTest::SwingSpeed(const FishController& fish) {
  const engine::Rigidbody2D* body = fish.GetComponent<engine::Rigidbody2D>();
  return body ? body->velocity().magnitude() : 0.0f;
}

void FishRopesTest::SwipeAcross(const FishController& fish, float reach) {
  // The fish must be on a hook: currentHook() is not checked.
  const Vector3 hook = fish.currentHook()->transform().position();
  const Vector3 middle = (hook + fish.transform().position()) * 0.5f;
  Vector3 across = fish.transform().position() - hook;
  // A quarter turn: hook (0, 0), fish (0, -3) and reach 1.5 give (1.5, 0), so the finger goes from
  // (-1.5, -1.5) to (1.5, -1.5).
  across = Vector3(-across.y, across.x, 0.0f).normalized() * reach;
  Press(middle - across);
  test.Step();
  MoveTo(middle + across);
  test.Step();
  Release();
  test.Step();
}

void FishRopesTest::CutAtSwingEnd(const FishController& fish) {
  ASSERT_TRUE(StepUntil([&] { return fish.joint() && fish.joint()->distance() >= fish.targetDistance; }, 2.0));
  // Without this wait, a fish still slow at this moment would pass the speed test below at once.
  test.StepSeconds(0.2);
  ASSERT_TRUE(StepUntil([&] { return SwingSpeed(fish) < 0.25f; }, 4.0)) << "the swing never turns";
  SwipeAcross(fish);
  ASSERT_TRUE(fish.isCut) << "the swipe missed the rope";
}

bool FishRopesTest::StageShows(int index) {
  return StepUntil([&] { return level->indexGame == index; }, 4.0) &&
         StepUntil([&] { return !HangingFish().empty(); }, 0.5);
}

void FishRopesTest::FeedFrom(const std::string& hook) {
  // Looked up once, before the cut, because FishOn no longer finds the fish afterwards.
  FishController* fish = FishOn(hook);
  ASSERT_NE(fish, nullptr) << "no fish on " << hook;
  CutAtSwingEnd(*fish);
  ASSERT_TRUE(StepUntil([&] { return fish->isDone; }, 4.0)) << "the fish from " << hook << " was not eaten";
}

}  // namespace game::testing
