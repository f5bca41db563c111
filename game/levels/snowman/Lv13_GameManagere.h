#pragma once
// Lv13_GameManagere: the snowman level. Every piece tells it when it snaps; once every part of
// allTiles and every glove is done the snowman is finished at once: the objects of OnToWin show
// and those of OffToWin hide (the finished look), each glove waves (from -5 to +5 degrees about
// z, 1 s, InOutSine, back and forth for ever), timeStop is set, and WinGame comes 7 s later.
// The first manager of a scene is the Instance; a second one stays unregistered.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "game/levels/snowman/Lv13_Glove.h"
#include "game/levels/snowman/Lv13_SnowMan.h"

namespace game {

class Lv13_GameManagere : public engine::Behaviour {
 public:
  static constexpr float kWinDelaySeconds = 7.0f;
  static constexpr float kWaveDegrees = 5.0f;
  static constexpr float kWaveSeconds = 1.0f;

  static Lv13_GameManagere* Instance();

  bool gameWon = false;
  std::vector<engine::Ref<Lv13_SnowMan>> allTiles;
  std::vector<engine::Ref<Lv13_Glove>> gloves;
  std::vector<engine::Ref<engine::GameObject>> OnToWin;   // the finished look
  std::vector<engine::Ref<engine::GameObject>> OffToWin;  // hidden when the snowman is finished

  void Awake() override;
  void CheckWinCondition();
  void WinGame();

 private:
  bool AllPlaced() const;
};

}  // namespace game
