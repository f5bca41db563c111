/*
 * Pixel writes reach the memory copy at once, while the area they touch gathers in one pending
 * region. SetPixel, SetPixels and LoadRawTextureData check their input, write, then report through
 * Edited; Apply passes the gathered region to MarkContentChanged and starts an empty one.
 * Reinitialize sets the pending state itself.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

Texture2D::Texture2D(int width, int height, TextureFormat format) : Texture(width, height, format) {}

Texture2D::Texture2D(int width, int height, PixelFill fill)
    : Texture(width, height, TextureFormat::RGBA32, std::move(fill)) {}

void Texture2D::SetPixel(int x, int y, const Color& color) {
  if (x < 0 || y < 0 || x >= width() || y >= height()) {
    LogError("Texture2D.SetPixel(" + std::to_string(x) + ", " + std::to_string(y) + ") is outside the " +
             std::to_string(width()) + "x" + std::to_string(height()) + " texture '" + path() +
             "': check the coordinates first");
    return;
  }
  StorePixel(x, y, color);
  // The far edges are exclusive: pixel (2, 3) gives the region from 2, 3 to 3, 4.
  Edited(TexelRect{x, y, x + 1, y + 1});
}

void Texture2D::SetPixels(std::span<const Color> colors) {
  if (colors.size() != static_cast<size_t>(width()) * height()) {
    LogError("Texture2D.SetPixels: " + std::to_string(colors.size()) + " colours for a " + std::to_string(width()) +
             "x" + std::to_string(height()) + " texture; give one colour per pixel");
    return;
  }
  // `at` runs along x first, so on a texture 4 wide, colors[5] lands at x 1, y 1.
  size_t at = 0;
  for (int y = 0; y < height(); ++y) {
    for (int x = 0; x < width(); ++x) StorePixel(x, y, colors[at++]);
  }
  EditedEverywhere();
}

void Texture2D::LoadRawTextureData(std::span<const uint8_t> bytes) {
  std::span<uint8_t> pixels = MutablePixels();
  if (bytes.size() != pixels.size()) {
    LogError("Texture2D.LoadRawTextureData: " + std::to_string(bytes.size()) + " bytes for a texture of " +
             std::to_string(pixels.size()));
    return;
  }
  std::copy(bytes.begin(), bytes.end(), pixels.begin());
  EditedEverywhere();
}

void Texture2D::Reinitialize(int width, int height, TextureFormat format) {
  Reshape(width, height, format);
  pendingChanges_ = true;
  // Replaces the region instead of joining it: one gathered at the old size could reach past the
  // new edges.
  pendingRegion_ = TexelRect{0, 0, width, height};
}

void Texture2D::Edited(const TexelRect& region) {
  ForgetRemake();
  pendingChanges_ = true;
  pendingRegion_ = pendingRegion_.Union(region);
  // The pixels no longer are the SVG's picture, so it must not be rasterised again.
  SetSvgSource(nullptr);
}

void Texture2D::Apply() {
  if (!pendingChanges_) return;
  pendingChanges_ = false;
  MarkContentChanged(pendingRegion_);
  // Without this reset, the next Apply would report the old area again.
  pendingRegion_ = TexelRect{};
}

}  // namespace engine
