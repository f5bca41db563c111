#pragma once
// Lv7_PuzzlePiece: a piece of the third picture puzzle (Lv27), pressed, dragged and released
// through DragAndInteract (pick-up sound 19, the pop, the pause rule). Scene flags: the drag and
// release hooks on, the press hook off (it has none), isGoStart off (a placed piece stays put).
//
// Each drag frame: the piece stands straight and is drawn at order 50, above every other piece.
// Release nearer than snapThreshold to its outline (3D distance, so a piece at another depth can
// miss): it sits on the outline at once, straight, at order 5, its collider off and the outline
// object hidden, placed for good; sound 0. Otherwise it stays where it was let go, turned by 10°
// and drawn at sortOther; sound 5. A piece without its outline logs once and never snaps.
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/mechanics/DragAndInteract.h"

namespace game {

class Lv7_PuzzlePiece : public DragAndInteract {
 public:
  static constexpr int kDraggedOrder = 50;
  static constexpr int kPlacedOrder = 5;
  static constexpr int kSnapSound = 0;
  static constexpr int kMissSound = 5;
  static constexpr float kMissTurnDegrees = 10.0f;

  engine::Ref<engine::Transform> correctPosition;  // the outline
  bool isPlacedCorrectly = false;                  // never cleared
  float snapThreshold = 0.75f;                     // world units
  engine::Ref<engine::SpriteRenderer> sprite;      // its own renderer, taken on creation
  int sortOther = 40;                              // the order after a missed drop

  void Awake() override;

 protected:
  void InteractOnMouseMove() override;
  void InteractOnMouseUp() override;

 private:
  void SetOrder(int order);
};

}  // namespace game
