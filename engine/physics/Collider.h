#pragma once
// Collider: the base of the small 3D layer's colliders (box, sphere, mesh). The 3D layer moves
// nothing: it answers ray casts (Physics), closest points and bounds, picks 3D objects for the
// collider pointer hooks, and reports trigger overlaps (OnTriggerEnter / Stay / Exit, after
// every physics step) between two colliders of which at least one is a trigger and at least one
// belongs to a Rigidbody (on its object or above it).
//
// A collider takes part while it is enabled and its object active. Its shape is read from the
// transform at each use (position, rotation and lossy scale), so moving it needs nothing else.
#include "engine/scene/Behaviour.h"
#include "engine/core/Bounds.h"
#include "engine/core/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Shape3D.h"

namespace engine {

class Rigidbody;

class Collider : public Behaviour {
 public:
  bool isTrigger = false;

  // The world box around the shape.
  Bounds bounds() const { return WorldShape().bounds(); }
  // The point of the collider nearest to `position` (the point itself inside a box or sphere,
  // on the surface of a mesh).
  Vector3 ClosestPoint(const Vector3& position) const;
  // This collider alone; fills `hit` and returns true on a hit within maxDistance.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
  // The Rigidbody on this object or above it, if any.
  Rigidbody* attachedRigidbody() const;

  virtual Shape3D WorldShape() const = 0;

 protected:
  Collider() = default;
  // The texture coordinate of a hit on triangle `triangleIndex` (meshes; (0, 0) for the others).
  virtual Vector2 TextureCoordinate(int /*triangleIndex*/, const Vector3& /*barycentric*/) const { return {}; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace engine
