#pragma once
// The balls-into-bins level "Lv30" on its real scene (see LevelPlayTest). The balls lie on four
// wall shelves, three to a shelf; the bins stand on the floor below, a lip at each shelf's
// inner end. A player lifts a ball over its neighbours and the lip, brings it down the open
// middle and lets it fall into its bin.
#include <map>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/levels/ball_bins/CheckBall.h"
#include "game/levels/ball_bins/Lv32_GameManager.h"
#include "game/levels/ball_bins/MoveBall.h"
#include "tests/game/levels/LevelPlayFixture.h"

namespace game::testing {

class BallBinsTest : public LevelPlayTest {
 protected:
  // The world's inside: the walls, the ceiling and the floor.
  static constexpr float kWorldHalfWidth = 5.4f, kCeiling = 9.6f, kFloor = -9.0f;
  static constexpr int kEntrySound = CheckBall::kEntrySound, kClosedSound = CheckBall::kClosedSound;

  void SetUp() override;

  // The bin that wants balls tagged `tag`.
  CheckBall& BinFor(const std::string& tag) const;
  std::vector<engine::GameObject*> BallsTagged(const std::string& tag) const;
  static engine::Vector3 Where(const engine::GameObject& ball) { return ball.transform().position(); }
  static bool InsideTheWorld(const engine::GameObject& ball);

  // Presses on `ball` and takes the finger through `stops` at an easy pace (the ball keeps up),
  // holds still for a moment and lets go.
  void Carry(engine::GameObject& ball, const std::vector<engine::Vector3>& stops);
  // Carries `ball` off its shelf over its neighbours and the lip, into the open middle, and on
  // through `then`; lets go there.
  void TakeOffItsShelf(engine::GameObject& ball, const std::vector<engine::Vector3>& then);
  // Takes `ball` off its shelf, down the middle and over its bin, and lets it fall in (0.75 s
  // later it is in); the bin's balls go left and right in turn.
  void PutInItsBin(engine::GameObject& ball);
  // Grabs `ball` and sweeps the finger by `sweep` in one frame, several times the most a ball is
  // moved in a frame, and lets go while moving: a flick at full finger speed.
  void Flick(engine::GameObject& ball, engine::Vector3 sweep);

  Lv32_GameManager* level = nullptr;

 private:
  std::map<const CheckBall*, int> dropsInto_;
};

}  // namespace game::testing
