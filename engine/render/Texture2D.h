#pragma once
// Texture2D: an image the game reads and writes on the processor. Pixel writes change the
// memory copy only; Apply() makes them what the texture draws as (the renderer uploads it once,
// on the next frame that draws it). Apply() without a change since the last one uploads nothing.
//
//   auto mask = std::make_shared<Texture2D>(256, 256, TextureFormat::R8);
//   mask->SetPixel(10, 20, Color::white());
//   mask->Apply();
//
// Loaded from PNG or SVG files through the asset database (Assets().Load<Texture2D>(path));
// an SVG is rasterised at its own size here and again, crisp, at the size the renderer draws it.
// A new texture is transparent black.
#include <span>

#include "engine/render/Texture.h"

namespace engine {

class Texture2D : public Texture {
 public:
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);
  // An RGBA32 texture whose pixels `fill` makes when they are first used (Texture::PixelFill).
  Texture2D(int width, int height, PixelFill fill);
  Texture2D(const Texture2D& other) = default;  // a new texture with the same pixels

  // Out-of-range coordinates are an error (logged); the write is skipped.
  void SetPixel(int x, int y, const Color& color);
  // Every pixel, rows bottom to top; a list of another size is an error (logged, nothing set).
  void SetPixels(std::span<const Color> colors);
  // Raw bytes in this texture's format, as GetRawTextureData gives them; a wrong size is logged.
  void LoadRawTextureData(std::span<const uint8_t> bytes);
  // A new size or format; the pixels become transparent black (the change still needs Apply).
  void Reinitialize(int width, int height, TextureFormat format);

  // Makes the pixel writes since the last Apply the drawn content.
  void Apply();
  bool hasPendingChanges() const { return pendingChanges_; }

 private:
  void Edited(const TexelRect& region);
  void EditedEverywhere() { Edited(TexelRect{0, 0, width(), height()}); }
  bool pendingChanges_ = false;
  TexelRect pendingRegion_;  // what the writes since the last Apply touched
};

}  // namespace engine
