#pragma once
// ParticleSystemRenderer: draws the particles of the ParticleSystem on its object as quads facing
// the camera (in the XY plane, turned by each particle's rotation), oldest first, all at this
// renderer's sorting layer and order. `sprite` is each particle's picture (null: a soft white
// dot), tinted by the particle's colour. Scene fields: sprite, sortingLayerName, sortingOrder,
// material.
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class ParticleSystem;

class ParticleSystemRenderer : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite;

  // The world box of the live particles (an empty box at the position when there are none).
  Bounds bounds() const override;
  void SubmitDraws(DrawList& list) override;

 private:
  std::vector<DrawVertex> vertices_;  // reused from frame to frame
  std::vector<int> indices_;
};

}  // namespace engine
