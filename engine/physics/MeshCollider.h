#pragma once
// MeshCollider: the triangles of `sharedMesh` (Mesh.h) in the object's local space. Ray casts hit
// the front faces and report the texture coordinate of the hit; a mesh has no inside, so two
// mesh colliders never overlap. Without a mesh it has no shape.
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshCollider : public Collider {
 public:
  std::shared_ptr<Mesh> sharedMesh;

  Shape3D WorldShape() const override;

 protected:
  Vector2 TextureCoordinate(int triangleIndex, const Vector3& barycentric) const override;
};

}  // namespace engine
