#pragma once
// TilePicture: the manager of a picture cut into SquareTiles. After every turn a tile asks it
// whether the picture is complete (every tile of `allTiles` right, in list order, stopping at
// the first that is not); the first time it is, the level plays its finale (PlayFinale) and
// later hands itself to GameStateChecker's GameWin through WinGame, which logs the finished
// picture and sets `gameWon`. A picture that starts complete is noticed at the first turn.
//
// The finale starts once, even when two tiles end their turns in the same frame and both find
// the picture complete, so the level is won once.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "game/levels/rotating_tiles/SquareTile.h"
#include "game/mechanics/PictureFinishedLog.h"

namespace game {

class TilePicture : public engine::Behaviour {
 public:

  std::vector<engine::Ref<SquareTile>> allTiles;
  bool gameWon = false;

  bool IsPictureComplete() const;
  void CheckWinCondition();
  void WinGame();
  // A press on one of the tiles, whether or not it turned.
  virtual void OnTilePressed() {}

  void Awake() override;

 protected:
  // The level's own completion: effects, sounds, the pause, and WinGame scheduled.
  virtual void PlayFinale() = 0;

 private:
  bool finaleStarted_ = false;
};

}  // namespace game
