/*
 * Describes a circle to the physics world as one centre and radius, and flags the shape as changed
 * when the radius is set.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/scene/TypeRegistry.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CircleCollider2D::BuildShape(const ShapeFrame2D& frame, ColliderShape2D& shape) const {
  // Radius 0.5 under a scale of (2, -3) gives 0.5 * 3 = 1.5, as LargestScale ignores signs.
  shape.circles.push_back({frame.Place(offset()), radius_ * frame.LargestScale()});
}

namespace {
[[maybe_unused]] const auto registration =
    RegisterType<CircleCollider2D>("CircleCollider2D")
        .Base<Collider2D>()
        .Property("radius", &CircleCollider2D::radius, &CircleCollider2D::SetRadius);
}  // namespace

}  // namespace engine
