#pragma once
// Lv32_GameManager: the balls-into-bins level. When every bin has closed, the balls stop taking
// input (timeStop and isPause) and GameStateChecker's GameWin comes 2 s later, once. The newest
// manager made is the Instance.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "game/levels/ball_bins/CheckBall.h"

namespace game {

class Lv32_GameManager : public engine::Behaviour {
 public:
  static constexpr float kWinDelaySeconds = 2.0f;

  static Lv32_GameManager* Instance();

  std::vector<engine::Ref<CheckBall>> bins;
  bool isWin = false;

  void CheckWinCondition();
  void WinGame();

  void Awake() override;
};

}  // namespace game
