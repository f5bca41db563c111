/*
 * Writes one colour into every pixel, then marks the content changed once, after the loop.
 */
#include "engine/render/RenderTexture.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, TextureFormat format) : Texture(width, height, format) {}

void RenderTexture::Clear(const Color& color) {
  for (int y = 0; y < height(); ++y) {
    for (int x = 0; x < width(); ++x) StorePixel(x, y, color);
  }
  MarkContentChanged();
}

}  // namespace engine
