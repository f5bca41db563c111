#pragma once
// RenderTexture: a drawing target in memory (R8 or RGBA32). Every write (Clear, the Graphics
// operations, a read-back's source) takes effect at once, as drawing into a target on a device
// would; the renderer uploads it again on the next frame that draws it. New render textures
// are transparent black. Read one back with Rendering().RequestReadback, or copy it into a
// Texture2D with Graphics::CopyTexture.
#include "engine/render/Texture.h"

namespace engine {

class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height, TextureFormat format = TextureFormat::RGBA32);
  RenderTexture(const RenderTexture& other) = default;  // a new target with the same pixels

  void Clear(const Color& color);
};

}  // namespace engine
