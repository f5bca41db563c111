/*
 * Stores a line of points and turns each neighbouring pair into one segment of the collider's
 * shape, marking the shape as changed when the points are replaced.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/scene/TypeRegistry.h"

namespace engine {

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

void EdgeCollider2D::BuildShape(const ShapeFrame2D& frame, ColliderShape2D& shape) const {
  // Starting at 1 leaves zero or one point without segments; four points give three.
  for (size_t i = 1; i < points_.size(); ++i) {
    shape.segments.emplace_back(frame.Place(offset() + points_[i - 1]), frame.Place(offset() + points_[i]));
  }
}

namespace {
[[maybe_unused]] const auto registration =
    RegisterType<EdgeCollider2D>("EdgeCollider2D")
        .Base<Collider2D>()
        .Property("points", &EdgeCollider2D::points, &EdgeCollider2D::SetPoints);
}  // namespace

}  // namespace engine
