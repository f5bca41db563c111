/*
 * Builds the world-space triangles of a mesh for the collider code and turns a hit on one of them
 * back into a texture coordinate. Both directions depend on triangle n being made from the indices
 * starting at 3n.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

Shape3D MeshCollider::WorldShape() const {
  Shape3D shape;
  shape.kind = Shape3D::Kind::Mesh;
  shape.center = transform().position();
  // The centre is already set, so a collider without a usable mesh still returns its position,
  // with no triangles.
  if (!sharedMesh || !sharedMesh->IsValid()) return shape;
  const Matrix4x4 toWorld = transform().localToWorldMatrix();
  const std::vector<int>& indices = sharedMesh->triangles;
  shape.triangles.reserve(indices.size() / 3);
  // An incomplete triple at the end is dropped: 7 indices give triangles from 0 and 3 only.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    shape.triangles.push_back({toWorld.MultiplyPoint3x4(sharedMesh->vertices[static_cast<size_t>(indices[i])]),
                               toWorld.MultiplyPoint3x4(sharedMesh->vertices[static_cast<size_t>(indices[i + 1])]),
                               toWorld.MultiplyPoint3x4(sharedMesh->vertices[static_cast<size_t>(indices[i + 2])])});
  }
  return shape;
}

// Blends the three corner coordinates by the barycentric weights. Triangle 2 reads indices 6, 7
// and 8; a triangle past the end, or a mesh without texture coordinates, gives the default value.
Vector2 MeshCollider::TextureCoordinate(int triangleIndex, const Vector3& barycentric) const {
  if (!sharedMesh || sharedMesh->uv.empty()) return {};
  const size_t first = static_cast<size_t>(triangleIndex) * 3;
  const std::vector<int>& indices = sharedMesh->triangles;
  if (first + 2 >= indices.size()) return {};
  const auto uvOf = [&](size_t corner) { return sharedMesh->uv[static_cast<size_t>(indices[first + corner])]; };
  return uvOf(0) * barycentric.x + uvOf(1) * barycentric.y + uvOf(2) * barycentric.z;
}

namespace {
[[maybe_unused]] const auto registration =
    RegisterType<MeshCollider>("MeshCollider").Base<Collider>().Field("sharedMesh", &MeshCollider::sharedMesh);
}  // namespace

}  // namespace engine
