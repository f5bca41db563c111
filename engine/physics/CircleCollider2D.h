#pragma once
// CircleCollider2D: a circle of `radius` (default 0.5) around the offset. Under a non-uniform
// scale the radius takes the larger of the x and y scales.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

  void BuildShape(const ShapeFrame2D& frame, ColliderShape2D& shape) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
