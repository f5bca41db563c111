#pragma once
// Lv53_KeyChain: a cat or dog key chain of the key chain sorting level, pressed, dragged and
// released through DragAndInteract (pick-up sound 19, the pop, the pause rule). Scene flags: the
// three hooks on, isGoStart off.
//
// Press: a chain that another chain drawn above it covers (a chain's collider within 0.5 of this
// one's centre, with a strictly higher sorting order) still follows the finger, but does nothing
// else until the release: no kinematic body, no drop. An uncovered chain is drawn above all
// others (the manager's sortOther, +1 a pick-up).
// Release of an uncovered chain: the nearest slot whose collider lies within 1 takes it (sound
// 15, static body, a 0.2 s OutQuad slide onto the slot, sorting order 2), and once it sits there
// the manager re-reads the rows; with no slot in reach it plays sound 5 and falls (dynamic body).
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Ref.h"
#include "game/levels/key_chains/KeyType.h"
#include "game/mechanics/DragAndInteract.h"

namespace game {

class Lv53_KeyChain : public DragAndInteract {
 public:
  static constexpr float kCoverRadius = 0.5f;
  static constexpr float kDropRadius = 1.0f;
  static constexpr float kSnapSeconds = 0.2f;
  static constexpr int kSlottedOrder = 2;
  static constexpr int kSnapSound = 15;
  static constexpr int kMissSound = 5;

  KeyChainType types = KeyChainType::Defautl;
  float size = 0.0f;

  bool isDraggingAllowed() const { return isDraggingAllowed_; }

  void Awake() override;

 protected:
  void InteractOnMouseDown() override;
  void InteractOnMouseMove() override;
  void InteractOnMouseUp() override;

 private:
  int SortingOrder() const;
  // The nearest slot whose collider lies within kDropRadius; null when none.
  KeyType* SlotInReach() const;

  engine::Ref<engine::Rigidbody2D> rb_;
  engine::Ref<engine::SpriteRenderer> spriteRenderer_;
  bool isDraggingAllowed_ = true;
};

}  // namespace game
