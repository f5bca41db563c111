#pragma once
// Lv13_Piece: what a snowman part (Lv13_SnowMan) and a glove (Lv13_Glove) share. The piece is a
// sprite with a 2D body and collider, pressed, carried and let go through its collider
// (PointerCarry: the grip plus dragOffsetY, the pause rule).
//
// Press (not once placed): drawn at order 10, grows to zoomMax (0.15 s, OutBack), sound 19.
// Release: drawn at the kind's order after a release; then, when let go near its place (the
// kind's test), sound 0, the body is held in place, the kind settles it there, and the piece is
// placed and done for good (collider off) and tells the manager; otherwise sound 5 and it stays
// where it was dropped, free to be carried again. Either way it shrinks to zoomMin (0.15 s, InBack).
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderPointerHandler.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "game/mechanics/PointerCarry.h"

namespace game {

class Lv13_Piece : public engine::Behaviour, public engine::ColliderPointerHandler {
 public:
  static constexpr int kCarriedOrder = 10;
  static constexpr float kZoomSeconds = 0.15f;
  static constexpr int kPickUpSound = 19;
  static constexpr int kSnapSound = 0;
  static constexpr int kMissSound = 5;

  engine::Ref<engine::Transform> targetSlot;  // the piece's place
  float snapDistance = 0.5f;                  // world units, x and y
  bool isPlaced = false;
  bool isDone = false;
  float zoomMax = 1.1f;
  float zoomMin = 1.0f;
  float dragOffsetY = 0.0f;

  bool isDragging() const { return carry_.held(); }

  void Awake() override;
  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;

 protected:
  Lv13_Piece() = default;

  // Whether the piece, let go where it is, is near enough to its place to snap.
  virtual bool IsNearPlace() const = 0;
  // The sorting order after any release.
  virtual int ReleasedOrder() const = 0;
  // Puts the snapped piece on its place.
  virtual void SettleOnPlace() = 0;

  // The 2D distance from the piece to `point`; an unset point counts as out of reach.
  float DistanceTo(const engine::Ref<engine::Transform>& point) const;

 private:
  void SetSortingOrder(int order);
  void Snap();

  PointerCarry carry_;
  engine::Ref<engine::SpriteRenderer> spriteRenderer_;
  engine::Ref<engine::Rigidbody2D> rb_;
  engine::Ref<engine::Collider2D> col2D_;
};

}  // namespace game
