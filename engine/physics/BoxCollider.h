#pragma once
// BoxCollider: a box of `size` (local units, default 1 x 1 x 1) around `center` (local).
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  Vector3 center;
  Vector3 size = Vector3::one();

  Shape3D WorldShape() const override;
};

}  // namespace engine
