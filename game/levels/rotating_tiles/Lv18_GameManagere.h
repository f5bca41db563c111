#pragma once
// Lv18_GameManagere: the second tile picture (Lv18). When every tile is right: WinGame is
// scheduled 7 s later, the clock stops, sound 0 plays, the finale object `timelineWin` (the
// finished picture and its celebration, inactive until then) switches on and the level pauses.
// No nudge.
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "game/levels/rotating_tiles/TilePicture.h"

namespace game {

class Lv18_GameManagere : public TilePicture {
 public:
  static constexpr int kCompleteSound = 0;
  static constexpr float kWinDelaySeconds = 7.0f;

  static Lv18_GameManagere* Instance();

  engine::Ref<engine::GameObject> timelineWin;

  void Awake() override;

 protected:
  void PlayFinale() override;
};

}  // namespace game
