#pragma once
// Lv18_SquareTile: a tile of the second tile picture (Lv18): right at any of the scene's
// `correctAngles`, no pop and no lock (SquareTile.h has the styles).
#include "game/levels/rotating_tiles/SquareTile.h"

namespace game {

class Lv18_SquareTile : public SquareTile {
 public:
  // The scene lists the angles; a tile without any is never right.
  Lv18_SquareTile() : SquareTile(SquareTileStyle{.popOnTurn = false, .lockWhenRight = false}) { correctAngles.clear(); }

 protected:
  TilePicture* Picture() const override;
};

}  // namespace game
