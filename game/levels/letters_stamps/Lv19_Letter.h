#pragma once
// Lv19_Letter: a letter of the letters and stamps level, a Lv19_Item whose targetSlot is its
// place in the letter box. Picked up it turns upright and lifts its stuck stamp one order above
// itself. Let go within snapDistance of its place, when its turn has come (indexToBox is the
// manager's currentIndexToBox) and its stamp is on, it is posted (sound 0, a burst at order 11111,
// scale 4.5): upright, it slides onto its place (0.2 s, OutQuad) as a child of it, is drawn at
// 2 x indexToBox + 2 (its stamp one above), so later letters lie on top, and the manager moves on
// to the next turn. Otherwise: sound 5, and it stays where it was let go, turned back to
// angleDefault. A letter without its stamp on is never posted.
#include "game/levels/letters_stamps/Lv19_Item.h"

namespace game {

class Lv19_Stamp;

class Lv19_Letter : public Lv19_Item {
 public:
  static constexpr int kEffectOrder = 11111;
  static constexpr float kEffectScale = 4.5f;
  static constexpr float kPostSeconds = 0.2f;

  int indexToBox = 0;  // posting turn: 1 for the first letter to post, then 2, ...
  engine::Ref<engine::SpriteRenderer> spriteStamp;  // this letter's stamp (its object holds the Lv19_Stamp)

  // Whether this letter's stamp is stuck on it.
  bool IsStamped() const;

  void Start() override;

 protected:
  void OnPickedUp() override;
  void OnDropped() override;

 private:
  Lv19_Stamp* Stamp() const;
  void SetStampOrder(int order);
};

}  // namespace game
