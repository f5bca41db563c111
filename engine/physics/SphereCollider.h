#pragma once
// SphereCollider: a sphere of `radius` (default 0.5) around `center` (local). Under a
// non-uniform scale the radius takes the largest of the three scales.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  Vector3 center;
  float radius = 0.5f;

  Shape3D WorldShape() const override;
};

}  // namespace engine
