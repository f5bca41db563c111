/*
 * Ties a collider's fields to its entry in the physics world. Enabling adds it to the current
 * world, and disabling or destruction takes it out again. The setters store a value and mark the
 * world's record dirty; the queries call Sync before they read that record, so pending changes
 * count. Without a world the queries give a null, zero-box or false answer.
 */
#include "engine/physics/Collider2D.h"

#include "engine/scene/GameObject.h"
#include "engine/physics/PhysicsRecords2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

Collider2D::~Collider2D() {
  if (world_) world_->RemoveCollider(*this);
}

void Collider2D::OnEnable() { PhysicsWorld2D::Current().AddCollider(*this); }

void Collider2D::OnDisable() {
  if (world_) world_->RemoveCollider(*this);
}

// Uses Current() rather than world_, since world_ is null for a collider that is already out of
// the world.
void Collider2D::OnDestroy() { PhysicsWorld2D::Current().ColliderDestroyed(*this); }

void Collider2D::ShapeChanged() {
  // Out of the world there is no record to mark; the new value simply waits in its field.
  if (record_) record_->dirty = true;
}

void Collider2D::SetIsTrigger(bool isTrigger) {
  isTrigger_ = isTrigger;
  ShapeChanged();
}

void Collider2D::SetOffset(Vector2 offset) {
  offset_ = offset;
  ShapeChanged();
}

void Collider2D::SetDensity(float density) {
  density_ = density;
  ShapeChanged();
}

void Collider2D::SetSharedMaterial(PhysicsMaterial2D material) {
  material_ = material;
  ShapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  if (!world_) return nullptr;
  world_->Sync();
  return record_->body ? record_->body->rigidbody : nullptr;
}

Bounds Collider2D::bounds() const {
  const Vector3 position = transform().position();
  Bounds box(position, Vector3::zero());
  if (!world_) return box;
  world_->Sync();
  // The first box replaces the zero box instead of growing it. Otherwise the transform's position
  // would be pulled in: a shape spanning x 5 to 6 with its transform at 0 would give 0 to 6.
  bool first = true;
  for (b2Fixture* fixture : record_->fixtures) {
    for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
      b2AABB aabb;
      fixture->GetShape()->ComputeAABB(&aabb, fixture->GetBody()->GetTransform(), child);
      Bounds part;
      part.SetMinMax(Vector3(aabb.lowerBound.x, aabb.lowerBound.y, position.z),
                     Vector3(aabb.upperBound.x, aabb.upperBound.y, position.z));
      if (first) {
        box = part;
        first = false;
      } else {
        box.Encapsulate(part);
      }
    }
  }
  return box;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
  if (!world_) return false;
  world_->Sync();
  for (b2Fixture* fixture : record_->fixtures) {
    if (fixture->TestPoint(b2Vec2(point.x, point.y))) return true;
  }
  return false;
}

namespace {
[[maybe_unused]] const bool registered = [] {
  RegisterType<PhysicsMaterial2D>("PhysicsMaterial2D")
      .Field("friction", &PhysicsMaterial2D::friction)
      .Field("bounciness", &PhysicsMaterial2D::bounciness);
  // Properties are written through the setters, so a change made by reflection marks the record
  // dirty too.
  RegisterType<Collider2D>("Collider2D")
      .Base<Behaviour>()
      .Property("isTrigger", &Collider2D::isTrigger, &Collider2D::SetIsTrigger)
      .Property("offset", &Collider2D::offset, &Collider2D::SetOffset)
      .Property("density", &Collider2D::density, &Collider2D::SetDensity)
      .Property("sharedMaterial", &Collider2D::sharedMaterial, &Collider2D::SetSharedMaterial);
  return true;
}();
}  // namespace

void SetCollidersEnabled(GameObject& object, bool enabled) {
  for (Collider2D* collider : object.GetComponents<Collider2D>()) collider->SetEnabled(enabled);
}

}  // namespace engine
