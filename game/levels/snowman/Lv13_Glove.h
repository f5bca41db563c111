#pragma once
// Lv13_Glove: one of the snowman's gloves, a Lv13_Piece. It snaps only when let go within
// snapDistance of both its targetSlot and its gloveSlot (the end of the arm it goes on), and is
// put on targetSlot at once, with no burst. After any release it is drawn at order 7, above the
// snowman. The manager sets the placed gloves waving once the snowman is finished.
#include "game/levels/snowman/Lv13_Piece.h"

namespace game {

class Lv13_Glove : public Lv13_Piece {
 public:
  static constexpr int kReleasedOrder = 7;

  engine::Ref<engine::Transform> gloveSlot;  // a second point the glove must be near

 protected:
  bool IsNearPlace() const override {
    return DistanceTo(targetSlot) < snapDistance && DistanceTo(gloveSlot) < snapDistance;
  }
  int ReleasedOrder() const override { return kReleasedOrder; }
  void SettleOnPlace() override { transform().SetPosition(targetSlot->position()); }
};

}  // namespace game
