#pragma once
// Lv22_FinalStage: the stage the jigsaw hands over to, and the level's end. The finished portrait
// hangs on the stage with a gift for the doll; a tap on the gift (its collider) opens it: sound
// 27, a burst, timeStop, and GameStateChecker's GameWin 1.5 s later. Taps while paused, or once
// the gift is open, do nothing.
#include "engine/physics/ColliderPointerHandler.h"
#include "engine/scene/Behaviour.h"

namespace game {

class Lv22_FinalStage : public engine::Behaviour, public engine::ColliderPointerHandler {
 public:
  static constexpr int kOpenSound = 27;
  static constexpr int kEffectOrder = 999;
  static constexpr float kEffectScale = 3.0f;
  static constexpr float kWinDelaySeconds = 1.5f;

  bool isOpen = false;

  void OnMouseDown() override;
  void Win();
};

}  // namespace game
