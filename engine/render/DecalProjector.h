#pragma once
// DecalProjector: a picture laid over the surface in front of it (a stain on a carpet): its
// material's main texture, tinted by the material's colour, drawn as a size.x by size.y quad
// (world units) centred on the projector in its own x-y plane, so it faces along its forward
// axis. fadeFactor (0..1, clamped when set) scales its alpha: 1 is full, 0 is gone. It sorts
// like any renderer: give it a sorting order above the surface it lies on.
// Scene fields: material, size, fadeFactor, sortingLayerName, sortingOrder.
#include "engine/render/Renderer.h"

namespace engine {

class DecalProjector : public Renderer {
 public:
  Vector3 size = Vector3(1.0f, 1.0f, 1.0f);

  float fadeFactor() const { return fadeFactor_; }
  void SetFadeFactor(float fade) { fadeFactor_ = Mathf::Clamp01(fade); }

  Bounds bounds() const override;
  void SubmitDraws(DrawList& list) override;

 private:
  std::array<Vector3, 4> WorldCorners() const;
  float fadeFactor_ = 1.0f;
};

}  // namespace engine
