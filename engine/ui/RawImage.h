#pragma once
// RawImage: a texture (a Texture2D, a RenderTexture, a video's frame) drawn over the rectangle;
// uvRect picks the part of the texture shown (0..1, bottom-left origin). Without a texture it
// draws a flat colour.
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
 public:
  std::shared_ptr<Texture> texture;
  Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

 protected:
  const Texture* BuildMesh(DrawList& list, const Rect& area, UiMesh& mesh) override;
};

}  // namespace engine
