#pragma once
// Collider2D: the base of the 2D collider kinds (box, circle, polygon, capsule, edge). A
// collider joins the physics world while it is enabled and its object active; it belongs to the
// nearest Rigidbody2D on its object or above it, or, without one, stands still as static
// geometry at its transform. A collider under a disabled Rigidbody2D takes no part at all.
//
// Changes (fields, enabled, layer, the transform and its parents, scale) reach the world before
// the next physics step and before any query, so a query always sees the scene as it is now. The
// size follows the transform's lossy scale; at a scale of 0 the collider is unhittable.
//
// Defaults: not a trigger, offset (0, 0), density 1 (used by bodies with useAutoMass), friction
// 0.4, bounciness 0.
#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "engine/core/Bounds.h"
#include "engine/core/Vector2.h"
#include "engine/physics/ColliderShape2D.h"
#include "engine/physics/PhysicsMaterial2D.h"

namespace engine {

class PhysicsWorld2D;
class Rigidbody2D;
struct ColliderRecord2D;

class Collider2D : public Behaviour {
 public:
  ~Collider2D() override;

  // A trigger reports overlaps (OnTrigger*2D) and never pushes; switching it ends the old kind of
  // contact (exit) and starts the new one (enter) at the next step.
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool isTrigger);
  // Shift of the shape in the collider's local space (before scale).
  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 offset);
  float density() const { return density_; }
  void SetDensity(float density);
  PhysicsMaterial2D sharedMaterial() const { return material_; }
  void SetSharedMaterial(PhysicsMaterial2D material);

  // The body this collider moves with; null for static geometry or while out of the world.
  Rigidbody2D* attachedRigidbody() const;
  // The world box around the collider's shapes; a zero box at the transform when it has none.
  Bounds bounds() const;
  // Whether the world point lies in one of this collider's shapes (false while out of the world).
  bool OverlapPoint(Vector2 point) const;

  // The outline in body space; each kind describes its own shape.
  virtual void BuildShape(const ShapeFrame2D& frame, ColliderShape2D& shape) const = 0;

 protected:
  Collider2D() = default;
  // Kinds call this when a field of their shape changes.
  void ShapeChanged();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld2D;
  bool isTrigger_ = false;
  Vector2 offset_;
  float density_ = 1.0f;
  PhysicsMaterial2D material_;

  PhysicsWorld2D* world_ = nullptr;     // set while in the world
  ColliderRecord2D* record_ = nullptr;  // owned by the world
  uint64_t serial_ = 0;                 // order of first entry into the world; ties in queries
};

// Switches every 2D collider of `object` on or off (its children's are their own).
void SetCollidersEnabled(GameObject& object, bool enabled);

}  // namespace engine
