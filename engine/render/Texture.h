#pragma once
// Texture: an image in memory, the base of Texture2D (pixels the game writes and then Apply()s)
// and RenderTexture (a target that drawing writes at once). Both formats are 8 bits a channel:
// R8 (one channel) and RGBA32 (four, straight alpha). Rows are stored bottom to top, so pixel
// (0, 0) is the bottom-left corner, as texture coordinates count.
//
// An R8 texture reads as the colour (r, 0, 0, 1) and keeps only the red channel of what is
// written into it; copies between the formats follow the same rule.
//
// The renderer keeps its own copy of a texture (on the graphics device, when there is one) and
// uploads again only when contentVersion() has changed. Textures are shared (std::shared_ptr):
// a texture lives as long as something holds it, and the renderer notices when it is gone.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"

namespace engine {

enum class TextureFormat { R8, RGBA32 };
enum class FilterMode { Point, Bilinear };

int BytesPerPixel(TextureFormat format);

// A block of texels: x in [xMin, xMax), y in [yMin, yMax).
struct TexelRect {
  int xMin = 0;
  int yMin = 0;
  int xMax = 0;
  int yMax = 0;

  bool empty() const { return xMax <= xMin || yMax <= yMin; }
  // The smallest block holding both (an empty one adds nothing).
  TexelRect Union(const TexelRect& other) const;
  bool operator==(const TexelRect&) const = default;
};

class Texture : public Asset {
 public:
  // Writes every pixel (rows bottom to top, zeroed first) when anything first reads or writes
  // them. An SVG loaded at its own size is often only ever drawn from rasters at other sizes,
  // so its own raster waits until it is asked for.
  using PixelFill = std::function<void(std::span<uint8_t> pixels)>;

  ~Texture() override = default;

  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }

  // How the texture is sampled when it is drawn larger or smaller (default bilinear).
  FilterMode filterMode = FilterMode::Bilinear;

  // Coordinates outside the texture are clamped to its edge (reads are samples).
  Color GetPixel(int x, int y) const;
  // u, v in 0..1 (clamped), bilinear between the four nearest texel centres.
  Color GetPixelBilinear(float u, float v) const;
  // All pixels, rows bottom to top.
  std::vector<Color> GetPixels() const;
  // The raw bytes, rows bottom to top, BytesPerPixel(format()) bytes a pixel, no padding.
  std::span<const uint8_t> GetRawTextureData() const { return Pixels(); }

  // Changes whenever what this texture draws as changes.
  uint64_t contentVersion() const { return contentVersion_; }
  // The texels whose content changed after `version` (empty when none did); nullopt when that
  // is no longer known (more than kTrackedChanges changes ago): take it that every texel did.
  std::optional<TexelRect> ChangedSince(uint64_t version) const;
  static constexpr uint64_t kTrackedChanges = 8;
  // The SVG text this texture was rasterised from (so a renderer can rasterise it again at the
  // size it is drawn); null for every other texture.
  const std::shared_ptr<const std::string>& svgSource() const { return svgSource_; }
  void SetSvgSource(std::shared_ptr<const std::string> source) { svgSource_ = std::move(source); }
  // Expires when this texture is destroyed; renderer caches key on it so a reused address is
  // never mistaken for the old texture.
  std::weak_ptr<const void> lifetimeToken() const { return lifetime_; }

 protected:
  Texture(int width, int height, TextureFormat format);
  Texture(const Texture& other);
  Texture& operator=(const Texture&) = delete;

  std::span<uint8_t> MutablePixels() { return Pixels(); }
  void MarkContentChanged() { MarkContentChanged(TexelRect{0, 0, width_, height_}); }
  void MarkContentChanged(const TexelRect& region);
  // Writes one pixel, keeping only the channels the format holds. No bounds check.
  void StorePixel(int x, int y, const Color& color);
  void Reshape(int width, int height, TextureFormat format);
  // Pixels made on their first use (PixelFill).
  Texture(int width, int height, TextureFormat format, PixelFill fill);

 private:
  friend struct TextureWriter;
  // The texel at x, y, which must lie inside the texture.
  Color Texel(int x, int y) const;
  std::vector<uint8_t>& Pixels() const {
    if (fill_) [[unlikely]] RunFill();
    return pixels_;
  }
  void RunFill() const;
  int width_ = 0;
  int height_ = 0;
  TextureFormat format_ = TextureFormat::RGBA32;
  mutable std::vector<uint8_t> pixels_;
  mutable PixelFill fill_;  // set until the deferred pixels are made
  uint64_t contentVersion_ = 1;
  std::array<TexelRect, kTrackedChanges> recentChanges_{};  // the change to version v at v % kTrackedChanges
  std::shared_ptr<const std::string> svgSource_;
  std::shared_ptr<const char> lifetime_ = std::make_shared<const char>('\0');
};

// The write access that drawing operations (Graphics, the renderer's read-back) need on any
// texture: changes are visible at once and count as new content.
struct TextureWriter {
  static std::span<uint8_t> Pixels(Texture& texture) { return texture.MutablePixels(); }
  static void StorePixel(Texture& texture, int x, int y, const Color& color) { texture.StorePixel(x, y, color); }
  static void Changed(Texture& texture) { texture.MarkContentChanged(); }
  static void Changed(Texture& texture, const TexelRect& region) { texture.MarkContentChanged(region); }
};

}  // namespace engine
