#pragma once
// Lv33_GameManager: the ball sort tubes level. A tap on a tube lifts its top ball over the
// mouth; the next tap decides:
//   - the same tube: the ball goes back down (sound 4), nothing is lifted;
//   - a tube that is empty, or whose top ball has the lifted ball's colour, and holds fewer than
//     four: the ball drops in (sideways, up over the mouth, down: 0.45 s), sound 14, win test;
//   - any other tube: the ball goes back down (sound 4), then that tube's top ball is lifted.
// Lifting plays sound 23. Taps while a ball moves, while paused or once timeStop is set do
// nothing. Won when every tube that holds balls holds four of one colour and at least two
// tubes are so filled: timeStop at once, GameStateChecker's GameWin 2 s later.
#include <functional>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/levels/ball_tubes/Ball.h"
#include "game/levels/ball_tubes/Tube.h"

namespace game {

class Lv33_GameManager : public engine::Behaviour {
 public:
  static constexpr int kReturnSound = 4;
  static constexpr int kDropSound = 14;
  static constexpr int kLiftSound = 23;
  static constexpr float kLiftSeconds = 0.2f;
  static constexpr float kReturnSeconds = 0.2f;
  static constexpr float kSidewaysSeconds = 0.15f;
  static constexpr float kOverMouthSeconds = 0.12f;
  static constexpr float kDownSeconds = 0.18f;
  static constexpr float kWinDelaySeconds = 2.0f;
  static constexpr int kTubesToWin = 2;

  std::vector<engine::Ref<Tube>> tubes;  // every tube of the level, for the win test
  engine::Ref<Tube> selectedTube;        // where the lifted ball came from
  engine::Ref<Ball> floatingBall;        // the lifted ball; in no tube's list while lifted
  bool isBallMoving = false;

  void HandleTubeClick(Tube& clickedTube);
  void MoveBallToTop(Ball& ball, Tube& fromTube);
  void MoveBallToSlot(Ball& ball, Tube& toTube, std::function<void()> onComplete);
  void CheckWin();
  void Win();

  void Awake() override;
  void Update() override;

 private:
  static bool Accepts(const Tube& tube, const Ball& ball);
  // Puts the lifted ball back into the tube it came from, then runs `then`.
  void ReturnHome(std::function<void()> then);
  void LiftTopBall(Tube& tube);
  void ClearLifted();
};

}  // namespace game
