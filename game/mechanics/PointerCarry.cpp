/*
 * Adds a pointer grip to PausableDrag: Press stores the grip, Follow applies it each frame, and
 * Drop ends the carry and sends a cancelled piece back.
 */
#include "game/mechanics/PointerCarry.h"

#include "engine/core/Mathf.h"
#include "game/mechanics/DragAndInteract.h"

namespace game {

using namespace engine;

void HoldInPlace(Rigidbody2D* body) {
  if (!body) return;
  body->SetBodyType(RigidbodyType2D::Kinematic);
  // The new flag is added to the constraints already set, so a frozen rotation stays frozen.
  body->SetConstraints(body->constraints() | RigidbodyConstraints2D::FreezePosition);
}

bool PointerCarry::Press(const Transform& piece, float dragOffsetY) {
  if (!drag_.Press(piece)) return false;
  const Vector3 here = piece.position();
  const Vector3 pointer = PointerWorldPosition(piece);
  // Example: piece y 2, pointer y 1.5 and dragOffsetY 1 give 1.5, so the first Follow lifts the
  // piece to y 3.
  offset_ = Vector3(here.x - pointer.x, here.y - pointer.y + dragOffsetY, here.z);
  return true;
}

void PointerCarry::Follow(Transform& piece, Vector2 min, Vector2 max) const {
  if (!drag_.Drag()) return;
  const Vector3 pointer = PointerWorldPosition(piece);
  piece.SetPosition(Vector3(Mathf::Clamp(pointer.x, min.x, max.x) + offset_.x,
                            Mathf::Clamp(pointer.y, min.y, max.y) + offset_.y, offset_.z));
}

bool PointerCarry::Drop(Transform& piece) {
  switch (drag_.Release()) {
    case PausableDrag::Ending::Dropped:
      return true;
    case PausableDrag::Ending::Cancelled:
      drag_.ReturnToRest(piece);
      return false;
    case PausableDrag::Ending::NotHeld:
      return false;
  }
  return false;
}

}  // namespace game
