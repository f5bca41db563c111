#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cstddef>

namespace engine {

RenderTexture::RenderTexture(int width, int height, TextureFormat format) : Texture(width, height, format) {}

void RenderTexture::Clear(const Color& color) {
  if (width() > 0 && height() > 0) {
    // The first texel as every write stores it, copied to all the others.
    StorePixel(0, 0, color);
    const std::span<uint8_t> pixels = MutablePixels();
    const size_t texel = static_cast<size_t>(BytesPerPixel(format()));
    for (size_t at = texel; at < pixels.size(); at += texel) std::copy_n(pixels.begin(), texel, pixels.begin() + static_cast<std::ptrdiff_t>(at));
  }
  MarkContentChanged();
}

}  // namespace engine
