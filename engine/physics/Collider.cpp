#include "engine/physics/Collider.h"

#include "engine/scene/GameObject.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

void Collider::OnEnable() { PhysicsWorld3D::Current().Add(*this); }
void Collider::OnDisable() { PhysicsWorld3D::Current().Remove(*this); }
void Collider::OnDestroy() { PhysicsWorld3D::Current().Destroyed(*this); }

Vector3 Collider::ClosestPoint(const Vector3& position) const { return ClosestPointOnShape(WorldShape(), position); }

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  const auto found = RaycastShape(WorldShape(), ray, maxDistance);
  // On a miss `hit` keeps whatever the caller had in it.
  if (!found) return false;
  hit.collider = const_cast<Collider*>(this);
  hit.point = found->point;
  hit.normal = found->normal;
  hit.distance = found->distance;
  hit.triangleIndex = found->triangleIndex;
  // A negative index means that no triangle was hit, so there is nothing to interpolate.
  hit.textureCoord = found->triangleIndex >= 0 ? TextureCoordinate(found->triangleIndex, found->barycentric) : Vector2();
  return true;
}

Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

namespace {
[[maybe_unused]] const auto registration =
    RegisterType<Collider>("Collider").Base<Behaviour>().Field("isTrigger", &Collider::isTrigger);
}  // namespace

}  // namespace engine
