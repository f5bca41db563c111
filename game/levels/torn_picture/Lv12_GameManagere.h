#pragma once
// Lv12_GameManagere: the torn picture level. It reads the pointer: a press goes to the front-most
// sprite under the finger when that is a piece (FrontMostSpriteAt), the release to the piece
// that took the press. When every piece is upright in its slot: timeStop and isPause, sound 26,
// the pieces shake (1.2 s), and 2 s later the level is won (WinGame, by name). Presses wait while
// the level is paused; a release then still reaches its piece, which cancels its carry. The first
// manager of a scene is the Instance.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "game/levels/torn_picture/Lv12_PicturePiece.h"

namespace game {

class Lv12_GameManagere : public engine::Behaviour {
 public:
  static constexpr int kFinishedSound = 26;
  static constexpr float kWinDelaySeconds = 2.0f;
  static constexpr float kShakeSeconds = 1.2f;

  static Lv12_GameManagere* Instance();

  bool gameWon = false;
  std::vector<engine::Ref<Lv12_PicturePiece>> allTiles;

  // Called by a piece that has come upright: the finale once every piece is.
  void CheckWinCondition();
  void ShakeAllTiles();
  void WinGame();

  void Awake() override;
  void Update() override;
};

}  // namespace game
