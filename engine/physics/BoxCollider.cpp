#include "engine/physics/BoxCollider.h"

#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

Shape3D BoxCollider::WorldShape() const {
  const Transform& at = transform();
  const Quaternion rotation = at.rotation();
  const Vector3 scale = at.lossyScale();
  Shape3D shape;
  shape.kind = Shape3D::Kind::Box;
  shape.center = at.TransformPoint(center);
  shape.axes = {rotation * Vector3::right(), rotation * Vector3::up(), rotation * Vector3::forward()};
  shape.halfSize = Vector3(Mathf::Abs(size.x * scale.x), Mathf::Abs(size.y * scale.y), Mathf::Abs(size.z * scale.z)) * 0.5f;
  return shape;
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<BoxCollider>("BoxCollider")
                                               .Base<Collider>()
                                               .Field("center", &BoxCollider::center)
                                               .Field("size", &BoxCollider::size);
}  // namespace

}  // namespace engine
