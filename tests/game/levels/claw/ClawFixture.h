#pragma once
// The claw level "Lv4" on its real scene (see LevelPlayTest). The paw swings over a row of four
// holes; the first doll stands in the leftmost hole from the start, so the player
// has three dolls to drop.
#include <string>

#include "game/levels/claw/Lv51_GameManager.h"
#include "tests/game/levels/LevelPlayFixture.h"

namespace game::testing {

class ClawTest : public LevelPlayTest {
 protected:
  static constexpr float kHoleX[4] = {-3.9f, -1.3f, 1.3f, 3.9f};
  static constexpr float kGroundBetweenFirstHoles = -2.6f;
  // Where the player taps: the middle of the machine, clear of everything.
  static constexpr engine::Vector3 kTapPoint{0.0f, 0.0f, 0.0f};

  void SetUp() override;

  Lv51_CatHand& paw() const { return *level->catHand; }
  Lv51_PickerHand& picker() const { return *level->pickerHand; }
  Doll& DollNamed(const std::string& name) const { return Part<Doll>(name); }

  // Steps until `done` holds, at most `seconds`; false if it never did.
  template <class Done>
  bool StepUntil(Done done, double seconds = 15.0) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
      if (done()) return true;
      test.Step();
    }
    return done();
  }
  // Whether an upper body (lifted off at the start or later, so no longer a child) sits on `doll`.
  static bool UpperBodyOn(const Doll& doll);
  // Waits until the paw may drop and carries its doll over `x`, then taps. False if that never came.
  bool DropAt(float x);
  // Drops the paw's doll over hole `hole` and waits until the doll has counted and the next one
  // hangs on the paw (or, after the last, the finale has begun).
  void DropIntoHole(int hole);

  Lv51_GameManager* level = nullptr;
};

}  // namespace game::testing
