#pragma once
// UiMesh: the triangles a graphic draws, in its rectangle's local space (canvas units), before
// the graphic places them on the screen.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

struct UiMesh {
  std::vector<DrawVertex> vertices;
  std::vector<int> indices;

  // `uv` is the texture region mapped onto `area` (its min corner at the area's min corner).
  void AddQuad(const Rect& area, const Rect& uv, const Color& color = Color::white());
  // A triangle fan around vertices[first], over the vertices added after it.
  void AddFan(int first);
  void Clear() {
    vertices.clear();
    indices.clear();
  }
};

}  // namespace engine
