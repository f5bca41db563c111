/*
 * Supplies the world outline of a polygon collider and registers its points as a property.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/scene/TypeRegistry.h"

namespace engine {

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

void PolygonCollider2D::BuildShape(const ShapeFrame2D& frame, ColliderShape2D& shape) const {
  std::vector<Vector2> outline;
  outline.reserve(points_.size());
  // The offset is added before placing, so it follows the frame like the points do.
  for (const Vector2& point : points_) outline.push_back(frame.Place(offset() + point));
  shape.polygons.push_back(std::move(outline));
}

namespace {
[[maybe_unused]] const auto registration =
    RegisterType<PolygonCollider2D>("PolygonCollider2D")
        .Base<Collider2D>()
        .Property("points", &PolygonCollider2D::points, &PolygonCollider2D::SetPoints);
}  // namespace

}  // namespace engine
