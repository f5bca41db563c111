#pragma once
// ShoeDrag: a shoe of the shoe shelves level. It reads the pointer itself every frame, with no
// pause test (shoes can be moved behind a popup or the win panel).
//   - Pointer down: the front-most shoe under the finger (FrontMostSpriteAt) is picked up: its
//     place and parent are kept, its body stops (kinematic, gravity scale 0), it grows to its
//     scale + 0.1 (0.15 s, OutBack) and is drawn above everything while carried.
//   - Held: it follows the finger with the grip's offset.
//   - Up: it shrinks back (0.15 s, InBack), its body turns dynamic (still weightless), and the
//     colliders under it decide, in query order: a free slot takes it (sound 0, it pops up into the
//     slot, the shelf is checked); a taken slot or anything else is passed over; the ground keeps
//     it where it was let go (sound 5). With neither, it slides home (0.3 s, OutBack), silently.
// Each drop draws the shoe at the manager's next order (sortOtherLayer, +1 a drop).
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace game {

class ShoeDrag : public engine::Behaviour {
 public:
  static constexpr const char* kGroundTag = "Ground";
  static constexpr int kCarriedOrder = 32765;
  static constexpr int kInsertSound = 0;
  static constexpr int kGroundSound = 5;
  static constexpr float kGrowBy = 0.1f;
  static constexpr float kScaleSeconds = 0.15f;
  static constexpr float kReturnSeconds = 0.3f;
  static constexpr float kInsertSeconds = 0.35f;
  static constexpr float kInsertFromBelow = 1.5f;
  static constexpr float kInsertAbove = 0.6f;

  int pairID = 0;  // the shelf this shoe belongs to
  bool isDragging = false;

  void Awake() override;
  void Update() override;

  void TryStartDrag();
  void Drag();
  void EndDrag();
  void PlayInsertEffect(engine::Vector3 targetPos);
  void ReturnToOriginal();

 private:
  void SetSortingOrder(int order);
  // Frees the slot that the shoe's parent at the pick-up carries, if any.
  void FreeOriginalSlot();

  engine::Vector3 offset_;
  engine::Vector3 originalPosition_;
  engine::Ref<engine::Transform> originalParent_;
  float scaleOriginal_ = 1.0f;
  engine::Ref<engine::Collider2D> col_;
  engine::Ref<engine::Rigidbody2D> rb_;
  engine::Ref<engine::SpriteRenderer> spriteRenderer_;
};

}  // namespace game
