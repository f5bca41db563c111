/*
 * Turns a capsule's size and direction into two circles and a joining box for the physics world.
 * The setters store the value and flag the shape as changed, and BuildShape works from the stored
 * fields when an outline is wanted.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include "engine/scene/TypeRegistry.h"

namespace engine {

void CapsuleCollider2D::SetSize(Vector2 size) {
  size_ = size;
  ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
  direction_ = direction;
  ShapeChanged();
}

void CapsuleCollider2D::BuildShape(const ShapeFrame2D& frame, ColliderShape2D& shape) const {
  // The capsule is built at its scaled size, so its ends stay round under a non-uniform scale.
  const Vector2 scaled(Mathf::Abs(size_.x * frame.scale.x), Mathf::Abs(size_.y * frame.scale.y));
  const bool vertical = direction_ == CapsuleDirection2D::Vertical;
  const float length = vertical ? scaled.y : scaled.x;
  const float radius = (vertical ? scaled.x : scaled.y) * 0.5f;
  const Vector2 center = frame.Place(offset());
  // Distance from the centre to the middle of either round end. The default 0.5 x 1 at scale 1
  // gives length 1, radius 0.25 and reach 0.25.
  const float reach = length * 0.5f - radius;
  if (reach <= 0.0f) {
    // No room for two ends: a vertical 2 x 1 has radius 1 and reach -0.5, and becomes one circle
    // of radius 1.
    shape.circles.push_back({center, Mathf::Max(length, 2.0f * radius) * 0.5f});
    return;
  }
  // Both vectors come from the scaled size, so they are turned but not put through Place, which
  // would scale them again.
  const Vector2 axis = frame.Turn(vertical ? Vector2(0.0f, reach) : Vector2(reach, 0.0f));
  const Vector2 side = frame.Turn(vertical ? Vector2(radius, 0.0f) : Vector2(0.0f, radius));
  shape.circles.push_back({center + axis, radius});
  shape.circles.push_back({center - axis, radius});
  // The corners run round the box in order, so the outline does not cross itself.
  shape.polygons.push_back({center - axis - side, center - axis + side, center + axis + side, center + axis - side});
}

namespace {
[[maybe_unused]] const bool registered = [] {
  RegisterEnum<CapsuleDirection2D>({{"Vertical", CapsuleDirection2D::Vertical},
                                    {"Horizontal", CapsuleDirection2D::Horizontal}});
  RegisterType<CapsuleCollider2D>("CapsuleCollider2D")
      .Base<Collider2D>()
      .Property("size", &CapsuleCollider2D::size, &CapsuleCollider2D::SetSize)
      .Property("direction", &CapsuleCollider2D::direction, &CapsuleCollider2D::SetDirection);
  return true;
}();
}  // namespace

}  // namespace engine
