#pragma once
// The fish and ropes level "Lv9" on its real scene (see LevelPlayTest). Four stages: one doll
// under one hook; two dolls under two hooks; two dolls, the left fish over a lower hook; three
// dolls under three hooks. Every stage starts with a fish swinging under each top hook.
#include <string>
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "game/levels/fish_ropes/FishController.h"
#include "game/levels/fish_ropes/Lv9_GameManager.h"
#include "tests/game/levels/LevelPlayFixture.h"

namespace game::testing {

class FishRopesTest : public LevelPlayTest {
 protected:
  void SetUp() override;

  // Steps until `done` holds, at most `seconds`; false if it never did.
  template <class Done>
  bool StepUntil(Done done, double seconds = 10.0) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
      if (done()) return true;
      test.Step();
    }
    return done();
  }

  // The fish of the current stage that hang from a hook, in the stage's order.
  std::vector<FishController*> HangingFish() const;
  // The hanging fish whose hook is the stage's object `hook` ("Hook1"), or null.
  FishController* FishOn(const std::string& hook) const;
  static float SwingSpeed(const FishController& fish);
  // One fast swipe straight across the rope of `fish` at its middle: a press `reach` to one side,
  // a single move to as far on the other side, a release. The rope lies between the two points
  // of the move only, never under a point the finger stops at.
  void SwipeAcross(const FishController& fish, float reach = 1.5f);
  // Waits until the fish's rope has grown and the swing is at one of its ends, then swipes.
  void CutAtSwingEnd(const FishController& fish);
  // Waits until stage `index` (from 0) shows and its first fish hang; false if that never came.
  bool StageShows(int index);
  // Cuts the fish on `hook` at the end of its swing and waits until a doll has eaten it.
  void FeedFrom(const std::string& hook);

  Lv9_GameManager* level = nullptr;
};

}  // namespace game::testing
