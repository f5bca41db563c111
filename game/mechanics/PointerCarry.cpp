#include "game/mechanics/PointerCarry.h"

#include "game/mechanics/DragAndInteract.h"

namespace game {

using namespace engine;

void HoldInPlace(Rigidbody2D* body) {
  if (!body) return;
  body->SetBodyType(RigidbodyType2D::Kinematic);
  body->SetConstraints(body->constraints() | RigidbodyConstraints2D::FreezePosition);
}

bool PointerCarry::Press(const Transform& piece, float dragOffsetY) {
  if (!drag_.Press(piece)) return false;
  const Vector3 here = piece.position();
  const Vector3 pointer = PointerWorldPosition(piece);
  offset_ = Vector3(here.x - pointer.x, here.y - pointer.y + dragOffsetY, here.z);
  return true;
}

void PointerCarry::Follow(Transform& piece) const {
  if (!drag_.Drag()) return;
  const Vector3 pointer = PointerWorldPosition(piece);
  piece.SetPosition(Vector3(pointer.x + offset_.x, pointer.y + offset_.y, offset_.z));
}

}  // namespace game
