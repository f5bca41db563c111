#pragma once
// CapsuleCollider2D: a rounded rectangle of `size` (default 0.5 x 1) around the offset: two half
// circles joined by a box, along y (Vertical, the default) or x (Horizontal). When the size is
// no longer than wide along its direction it is a circle.
#include "engine/physics/Collider2D.h"

namespace engine {

enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };

class CapsuleCollider2D : public Collider2D {
 public:
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size);
  CapsuleDirection2D direction() const { return direction_; }
  void SetDirection(CapsuleDirection2D direction);

  void BuildShape(const ShapeFrame2D& frame, ColliderShape2D& shape) const override;

 private:
  Vector2 size_{0.5f, 1.0f};
  CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace engine
