#pragma once
// Lv15_GameManagere: the rabbit pull level. While the level's time runs (no timeStop; scaled
// time, so a popup at time scale 0 holds it) a hint comes every hintInterval seconds: sound 18
// and one hidden rabbit, picked at random, wiggles (0.4 s). When every rabbit is up, once:
// timeStop is set (which also ends the hints), every rabbit wiggles (0.5 s) with sound 18, and
// WinGame comes 2 s later. The first manager of a scene is the Instance; a second one removes
// its object.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "game/levels/rabbit_pull/Lv15_RabbitPull.h"

namespace game {

class Lv15_GameManagere : public engine::Behaviour {
 public:
  static constexpr int kHintSound = 18;
  static constexpr float kHintWiggleSeconds = 0.4f;
  static constexpr float kWinWiggleSeconds = 0.5f;
  static constexpr float kWinDelaySeconds = 2.0f;

  static Lv15_GameManagere* Instance();

  std::vector<engine::Ref<Lv15_RabbitPull>> allTiles;
  float hintInterval = 5.0f;
  float hintTimer = 5.0f;  // set to hintInterval when the level starts
  bool gameWon = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void TriggerRandomTileHint();
  void CheckWinCondition();
  void ShakeAllBeforeWin();
  void WinGame();

 private:
  bool winScheduled_ = false;
};

}  // namespace game
