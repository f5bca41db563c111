#pragma once
// MeshRenderer: draws `mesh` (Mesh.h) at its transform with its material: the material's
// "_MainTex" through the material's shader (Material.h), so a compositing shader's masks show on
// the mesh; with "Default", "_MainTex" tinted by "_Color". It sorts like any renderer (sorting
// layer, order, then hierarchy), so a flat mesh in a 2D scene is a textured quad among the
// sprites. Under a perspective camera it is cut at the near plane and textured with perspective
// (ScreenGeometry.h). Its triangles draw in their own order (there is no depth buffer), so a
// mesh should not cover itself. Nothing is drawn without a mesh or a material.
// Scene fields: mesh (path, "meshes/quad.json"), material, sortingLayerName, sortingOrder.
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  std::shared_ptr<Mesh> mesh;

  // The world box of the mesh's vertices; without a mesh, an empty box at the position.
  Bounds bounds() const override;
  void SubmitDraws(DrawList& list) override;

 private:
  std::vector<DrawVertex> vertices_;  // reused each frame
};

}  // namespace engine
