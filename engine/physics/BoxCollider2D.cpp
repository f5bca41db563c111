#include "engine/physics/BoxCollider2D.h"

#include "engine/scene/TypeRegistry.h"

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
  size_ = size;
  ShapeChanged();
}

void BoxCollider2D::BuildShape(const ShapeFrame2D& frame, ColliderShape2D& shape) const {
  const Vector2 half = size_ * 0.5f;
  shape.polygons.push_back({frame.Place(offset() + Vector2(-half.x, -half.y)),
                            frame.Place(offset() + Vector2(half.x, -half.y)),
                            frame.Place(offset() + Vector2(half.x, half.y)),
                            frame.Place(offset() + Vector2(-half.x, half.y))});
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<BoxCollider2D>("BoxCollider2D")
                                               .Base<Collider2D>()
                                               .Property("size", &BoxCollider2D::size, &BoxCollider2D::SetSize);
}  // namespace

}  // namespace engine
