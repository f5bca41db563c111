/*
 * Appends triangles to shared vertex and index lists, offsetting the indices so that shapes can
 * follow one another in one mesh.
 */
#include "engine/ui/UiMesh.h"

namespace engine {

void UiMesh::AddQuad(const Rect& area, const Rect& uv, const Color& color) {
  const int first = static_cast<int>(vertices.size());
  vertices.push_back({Vector3(area.xMin(), area.yMin(), 0.0f), Vector2(uv.xMin(), uv.yMin()), color});
  vertices.push_back({Vector3(area.xMax(), area.yMin(), 0.0f), Vector2(uv.xMax(), uv.yMin()), color});
  vertices.push_back({Vector3(area.xMax(), area.yMax(), 0.0f), Vector2(uv.xMax(), uv.yMax()), color});
  vertices.push_back({Vector3(area.xMin(), area.yMax(), 0.0f), Vector2(uv.xMin(), uv.yMax()), color});
  indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

// Uses the vertices from first to the end: five from 0 give (0,1,2), (0,2,3), (0,3,4). Fewer than
// three add nothing.
void UiMesh::AddFan(int first) {
  for (int i = first + 1; i + 1 < static_cast<int>(vertices.size()); ++i) {
    indices.insert(indices.end(), {first, i, i + 1});
  }
}

}  // namespace engine
