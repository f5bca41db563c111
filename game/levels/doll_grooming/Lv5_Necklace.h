#pragma once
// Lv5_Necklace: the necklace. Released while any dirt spot is left, the doll shakes her head and it glides back to its start
// (0.3 s). Released on the necklace's place (a touched object tagged "necklace", layerInteract)
// it glides there (0.2 s, OutQuad), its box collider goes off so it stays put, the manager's
// necklaceWorn is set, the doll cheers and the hint nudge resets. Anywhere else it glides back
// to its start (logged).
// Hooks: up. Its scene turns isGoStart off (the up hook places it).
#include "game/mechanics/DragAndInteract.h"

namespace game {

class Lv5_Necklace : public DragAndInteract {
 public:
  static constexpr const char* kPlaceTag = "necklace";
  static constexpr float kPutOnSeconds = 0.2f;

 protected:
  void InteractOnMouseUp() override;
};

}  // namespace game
