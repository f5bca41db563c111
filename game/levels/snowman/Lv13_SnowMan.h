#pragma once
// Lv13_SnowMan: a part of the snowman (body, head, hat, scarf, nose), a Lv13_Piece. It snaps when
// let go within snapDistance of its targetSlot, slides there (0.2 s, OutQuad) and, once there,
// bursts (EffectCorrect at order 9999, scale 2.5). After any release it is drawn at sortOtherSnap,
// so the parts of a finished snowman overlap in their own order.
#include "game/levels/snowman/Lv13_Piece.h"

namespace game {

class Lv13_SnowMan : public Lv13_Piece {
 public:
  static constexpr float kSlideSeconds = 0.2f;
  static constexpr int kEffectOrder = 9999;
  static constexpr float kEffectScale = 2.5f;

  int sortOtherSnap = 2;

 protected:
  bool IsNearPlace() const override { return DistanceTo(targetSlot) < snapDistance; }
  int ReleasedOrder() const override { return sortOtherSnap; }
  void SettleOnPlace() override;
};

}  // namespace game
