#pragma once
// Lv10_SquareTile: a tile of the first tile picture (Lv10): right only when upright, it pops
// around each turn and locks once a turn leaves it upright (SquareTile.h has the styles). A
// press also restarts Lv10_GameManagere's idle count.
#include "game/levels/rotating_tiles/SquareTile.h"

namespace game {

class Lv10_SquareTile : public SquareTile {
 public:
  Lv10_SquareTile() : SquareTile(SquareTileStyle{.popOnTurn = true, .lockWhenRight = true}) {}

 protected:
  TilePicture* Picture() const override;
};

}  // namespace game
