#pragma once
// Lv14_GameManagere: the cake pieces level. After every placed piece it checks the cake; once
// every piece of allTiles is done: timeStop and isPause are set, the win particles (effectWin)
// play and the video finale starts (videoFinale: the surface fades in over 1 s and the video
// plays; at 9 s WinGame logs the win and the surface fades out over 1.5 s; GameWin at 10.5 s).
// The first manager of a scene is the Instance; a second one stays unregistered.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "game/levels/cake_pieces/Lv14_BanhKem.h"
#include "game/mechanics/VideoFinale.h"

namespace game {

class Lv14_GameManagere : public engine::Behaviour {
 public:
  static Lv14_GameManagere* Instance();

  std::vector<engine::Ref<Lv14_BanhKem>> allTiles;
  engine::Ref<engine::ParticleSystem> effectWin;
  engine::Ref<VideoFinale> videoFinale;  // the video surface and player; winDelay 9 in the scene
  bool gameWon = false;

  void Awake() override;
  void CheckWinCondition();
  // The finale's fade-out starts: the level is won.
  void WinGame();
};

}  // namespace game
