/*
 * Plays the claw level by stepping frames until the level's own state says the next move is
 * possible: a drop waits for the paw, taps, then waits for the completed count to rise.
 */
#include "tests/game/levels/claw/ClawFixture.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Objects.h"

namespace game::testing {

void ClawTest::SetUp() {
  OpenLevel("Lv4", "Lv5");
  level = Lv51_GameManager::Instance();
  ASSERT_NE(level, nullptr);
}

bool ClawTest::UpperBodyOn(const Doll& doll) {
  const engine::Vector3 seat = doll.transform().position() + engine::Vector3(0.0f, 0.6f, 0.0f);
  for (const engine::SpriteRenderer* sprite : engine::FindObjectsOfType<engine::SpriteRenderer>()) {
    // Matched by place, not by parent: an upper body counts within 0.02 of the point 0.6 above the
    // doll's pivot.
    if (sprite->name() == Lv51_PickerHand::kUpperBodyName && (sprite->transform().position() - seat).magnitude() < 0.02f) {
      return true;
    }
  }
  return false;
}

bool ClawTest::DropAt(float x) {
  const bool over = StepUntil(
      [&] { return level->canDropDoll && paw().currentDoll && std::abs(paw().transform().position().x - x) < 0.05f; },
      20.0);
  if (!over) return false;
  Tap(kTapPoint);
  return true;
}

void ClawTest::DropIntoHole(int hole) {
  const int before = level->completedDolls();
  ASSERT_TRUE(DropAt(kHoleX[hole])) << "the paw never came over hole " << hole;
  ASSERT_TRUE(StepUntil([&] { return level->completedDolls() > before; }, 5.0)) << "no report for hole " << hole;
  // The count of 4 ends the wait too; otherwise the last drop would use up all 6 s, as no further
  // doll comes.
  StepUntil([&] { return paw().currentDoll || level->completedDolls() == 4; }, 6.0);
}

}  // namespace game::testing
