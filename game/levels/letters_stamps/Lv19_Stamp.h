#pragma once
// Lv19_Stamp: a stamp of the letters and stamps level, a Lv19_Item whose targetSlot is its spot
// on its letter. Picked up it turns to angleDrag. Let go within snapDistance of its spot it sticks
// there for good (sound 0, a burst at order 99, scale 2.5): put on the spot, a child of it (so it
// moves with its letter), turned to angleDrag, drawn one above the first sprite found on the spot
// or above it (its letter), and the manager checks the stamps. Elsewhere: sound 5, and it stays
// where it was let go, turned back to angleDefault.
#include "game/levels/letters_stamps/Lv19_Item.h"

namespace game {

class Lv19_Stamp : public Lv19_Item {
 public:
  static constexpr int kEffectOrder = 99;
  static constexpr float kEffectScale = 2.5f;

  float angleDrag = 0.0f;  // z angle while held and once stuck

 protected:
  void OnPickedUp() override;
  void OnDropped() override;
};

}  // namespace game
