#pragma once
// RaycastHit2D: one hit of a 2D cast. It reads false when nothing was hit. The pointers are valid
// within the current call only (keep a Ref<Collider2D> to hold on to the collider).
#include "engine/core/Vector2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;       // world point where the cast enters the collider
  Vector2 normal;      // unit surface normal there; the reverse of the cast for a start inside
  float distance = 0.0f;  // from the start, world units
  float fraction = 0.0f;  // distance over the cast's length

  explicit operator bool() const { return collider != nullptr; }
  Rigidbody2D* rigidbody() const;
  Transform* transform() const;
};

}  // namespace engine
