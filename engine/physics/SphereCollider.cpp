/*
 * Builds the collider's world-space sphere from its transform anew on each call, and registers its
 * two fields by name.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

Shape3D SphereCollider::WorldShape() const {
  const Vector3 scale = transform().lossyScale();
  Shape3D shape;
  shape.kind = Shape3D::Kind::Sphere;
  shape.center = transform().TransformPoint(center);
  // Absolute values keep a mirrored axis from giving a negative radius: 0.5 under a scale of (1,
  // -3, 2) becomes 1.5.
  shape.radius = radius * Mathf::Max(Mathf::Abs(scale.x), Mathf::Max(Mathf::Abs(scale.y), Mathf::Abs(scale.z)));
  return shape;
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<SphereCollider>("SphereCollider")
                                               .Base<Collider>()
                                               .Field("center", &SphereCollider::center)
                                               .Field("radius", &SphereCollider::radius);
}  // namespace

}  // namespace engine
