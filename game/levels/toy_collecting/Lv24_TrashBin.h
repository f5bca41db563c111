#pragma once
// Lv24_TrashBin: a toy bin of the toy collecting level, pressed, dragged and released through
// DragAndInteract (pick-up sound 19, the pop where isEffectScale is on, the pause rule). Scene
// flags: the three hooks on, isGoStart off.
//
// Down: stops a flight home still running, so the bin never slides away under the finger.
// Move: the bin sits on the finger (x and y, z = 0), in place of the base's grip offset.
// Up: the bin lands through BinPlacement, taking its spot for itself with its own collider off
// (so a placed bin takes no more presses), and the manager has one bin less to place; with no
// free spot it flies home.
#include "engine/tween/TweenHandle.h"
#include "game/levels/toy_collecting/Lv24_TrashItem.h"
#include "game/mechanics/DragAndInteract.h"

namespace game {

class Lv24_TrashBin : public DragAndInteract {
 public:
  Lv24_TrashType binType = Lv24_TrashType::Plimbo;
  bool isPlaced = false;

 protected:
  void InteractOnMouseDown() override;
  void InteractOnMouseMove() override;
  void InteractOnMouseUp() override;

 private:
  engine::TweenHandle flight_;
};

}  // namespace game
