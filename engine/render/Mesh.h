#pragma once
// Mesh: triangles over vertices with a texture coordinate each, in the local space of the object
// that uses it (a MeshRenderer draws it, a MeshCollider is hit on it). Loaded by path from a
// JSON file:
//   {"vertices": [[x, y, z], ...], "uv": [[u, v], ...], "triangles": [0, 1, 2, ...]}
// `uv` may be left out (all (0, 0)); otherwise it has one entry per vertex. A triangle's front
// face is the side from which its vertices run clockwise (the engine's left-handed convention).
// A file with a bad index or count is reported and gives no mesh.
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Mesh : public Asset {
 public:
  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;
  std::vector<int> triangles;  // three vertex indices per triangle

  int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
  // Whether every index is in range, the triangle list whole and uv empty or one per vertex.
  bool IsValid() const;

  // A unit square in the x-y plane centred on the origin, facing -z (towards a camera in front
  // of it), uv (0, 0) at its bottom-left corner and (1, 1) at its top-right.
  static Mesh Quad();
};

}  // namespace engine
