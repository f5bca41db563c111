#pragma once
// Shape3D: a 3D collider's shape in world space, and the geometry the 3D layer needs on it: ray
// hits, closest points and overlaps. Boxes are oriented (centre, three unit axes, half sizes);
// meshes are their triangles in world space.
#include <array>
#include <optional>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Ray.h"
#include "engine/core/Vector3.h"

namespace engine {

struct Shape3D {
  enum class Kind { Sphere, Box, Mesh };
  Kind kind = Kind::Sphere;
  Vector3 center;
  float radius = 0.0f;                    // Sphere
  std::array<Vector3, 3> axes{};          // Box: unit x, y and z of the box
  Vector3 halfSize;                       // Box
  std::vector<std::array<Vector3, 3>> triangles;  // Mesh

  Bounds bounds() const;
};

struct ShapeHit3D {
  float distance = 0.0f;
  Vector3 point;
  Vector3 normal;
  int triangleIndex = -1;
  Vector3 barycentric;  // weights of the triangle's three vertices at the hit
};

// The first hit along the ray within maxDistance. A ray that starts inside a sphere or box does
// not hit it; a mesh is hit on the front faces of its triangles only.
std::optional<ShapeHit3D> RaycastShape(const Shape3D& shape, const Ray& ray, float maxDistance);
// The point of the shape nearest to `point`: the point itself inside a sphere or box; on the
// surface of a mesh.
Vector3 ClosestPointOnShape(const Shape3D& shape, const Vector3& point);
// Whether the two shapes touch or overlap. Two meshes never do (they have no inside).
bool ShapesOverlap(const Shape3D& a, const Shape3D& b);

}  // namespace engine
