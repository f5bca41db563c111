#pragma once
// RaycastHit: one hit of a 3D ray cast. textureCoord is the hit's texture coordinate,
// interpolated over the triangle hit, for mesh colliders ((0, 0) for the others); triangleIndex
// is that triangle (-1 for the others). The collider pointer is valid during the current call.
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;
  Vector2 textureCoord;
  int triangleIndex = -1;

  Transform* transform() const;
  Rigidbody* rigidbody() const;
};

}  // namespace engine
