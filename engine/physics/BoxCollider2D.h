#pragma once
// BoxCollider2D: a rectangle of `size` (world units before scale, default 1 x 1) centred on the
// offset.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size);

  void BuildShape(const ShapeFrame2D& frame, ColliderShape2D& shape) const override;

 private:
  Vector2 size_{1.0f, 1.0f};
};

}  // namespace engine
