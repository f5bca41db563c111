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
#include <algorithm>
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
#include "engine/core/Mathf.h"

namespace engine {

enum class TextureFormat { R8, RGBA32 };
enum class FilterMode { Point, Bilinear };

inline int BytesPerPixel(TextureFormat format) { return format == TextureFormat::R8 ? 1 : 4; }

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
  // A bilinear sample taken apart by axis, so that a caller sampling a grid works out each
  // column's and each row's part once: GetPixelBilinear(u, v) of a texture that is not empty is
  // SampleBilinear(BilinearAxis(u, width()), BilinearAxis(v, height())).
  struct SampleAxis {
    int low = 0;   // the texel at or below the sample
    int high = 0;  // the one above
    float share = 0.0f;  // of the one above
  };
  static SampleAxis BilinearAxis(float unit, int size);
  Color SampleBilinear(const SampleAxis& x, const SampleAxis& y) const;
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
  // A picture made from a source (a text, an SVG) can say how to make its pixels again: the
  // renderer then lets go of them once it holds its own copy (ReleasePixelsIfRemakable), and
  // the next read makes them again, the same. A write makes the pixels the code's own and
  // forgets the way back.
  void SetRemake(PixelFill remake) { remake_ = std::move(remake); }
  // For the renderer, once it has uploaded the pixels: drops them if they can be made again.
  void ReleasePixelsIfRemakable() const;
  // False while the pixels wait to be made (deferred, or released and made again when read).
  bool pixelsInMemory() const { return !fill_; }
  // Expires when this texture is destroyed; renderer caches key on it so a reused address is
  // never mistaken for the old texture.
  std::weak_ptr<const void> lifetimeToken() const { return lifetime_; }

 protected:
  Texture(int width, int height, TextureFormat format);
  Texture(const Texture& other);
  Texture& operator=(const Texture&) = delete;

  std::span<uint8_t> MutablePixels() {
    ForgetRemake();
    return Pixels();
  }
  void MarkContentChanged() { MarkContentChanged(TexelRect{0, 0, width_, height_}); }
  // The pixels are being written: they can no longer be made again.
  void ForgetRemake() {
    if (remake_) [[unlikely]] remake_ = nullptr;
  }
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
  PixelFill remake_;        // how to make the pixels again, while no write changed them
  uint64_t contentVersion_ = 1;
  std::array<TexelRect, kTrackedChanges> recentChanges_{};  // the change to version v at v % kTrackedChanges
  std::shared_ptr<const std::string> svgSource_;
  std::shared_ptr<const char> lifetime_ = std::make_shared<const char>('\0');
};

// The write access that drawing operations (Graphics, the renderer's read-back) need on any
// texture: changes are visible at once and count as new content.
namespace texture_bytes {
constexpr float kByteToUnit = 1.0f / 255.0f;
// Rounds to the nearest byte (halves up), without a libm call: every pixel of a shaded frame
// stores through here.
inline uint8_t ToByte(float channel) { return static_cast<uint8_t>(Mathf::Clamp01(channel) * 255.0f + 0.5f); }
}  // namespace texture_bytes

// Defined here so that the loops over every texel of a picture (shading, drawing into a
// texture) inline them.
inline Color Texture::Texel(int x, int y) const {
  using texture_bytes::kByteToUnit;
  const size_t at = (static_cast<size_t>(y) * width_ + x) * BytesPerPixel(format_);
  if (format_ == TextureFormat::R8) return Color(pixels_[at] * kByteToUnit, 0.0f, 0.0f, 1.0f);
  return Color(pixels_[at] * kByteToUnit, pixels_[at + 1] * kByteToUnit, pixels_[at + 2] * kByteToUnit,
               pixels_[at + 3] * kByteToUnit);
}

inline Color Texture::GetPixel(int x, int y) const {
  if (width_ == 0 || height_ == 0) return Color::clear();
  Pixels();
  return Texel(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1));
}

// A sample this close to a texel centre is that texel: the shaders sample pictures of their
// output's own size at exactly those points, every pixel of every changed frame.
inline Texture::SampleAxis Texture::BilinearAxis(float unit, int size) {
  constexpr float kCentreSnap = 1e-4f;
  const float texel = Mathf::Clamp01(unit) * static_cast<float>(size) - 0.5f;  // >= -0.5
  int below = static_cast<int>(texel + 1.0f) - 1;  // floor without a libm call
  float share = texel - static_cast<float>(below);
  if (share > 1.0f - kCentreSnap) {
    ++below;
    share = 0.0f;
  } else if (share < kCentreSnap) {
    share = 0.0f;
  }
  return SampleAxis{std::clamp(below, 0, size - 1), std::min(below + 1, size - 1), share};
}

inline Color Texture::SampleBilinear(const SampleAxis& x, const SampleAxis& y) const {
  Pixels();
  if (y.share == 0.0f) {
    if (x.share == 0.0f) return Texel(x.low, y.low);
    return Color::LerpUnclamped(Texel(x.low, y.low), Texel(x.high, y.low), x.share);
  }
  if (x.share == 0.0f) return Color::LerpUnclamped(Texel(x.low, y.low), Texel(x.low, y.high), y.share);
  const Color bottom = Color::LerpUnclamped(Texel(x.low, y.low), Texel(x.high, y.low), x.share);
  const Color top = Color::LerpUnclamped(Texel(x.low, y.high), Texel(x.high, y.high), x.share);
  return Color::LerpUnclamped(bottom, top, y.share);
}

inline Color Texture::GetPixelBilinear(float u, float v) const {
  if (width_ == 0 || height_ == 0) return Color::clear();
  return SampleBilinear(BilinearAxis(u, width_), BilinearAxis(v, height_));
}

inline void Texture::StorePixel(int x, int y, const Color& color) {
  using texture_bytes::ToByte;
  std::vector<uint8_t>& pixels = Pixels();
  const size_t at = (static_cast<size_t>(y) * width_ + x) * BytesPerPixel(format_);
  pixels[at] = ToByte(color.r);
  if (format_ == TextureFormat::R8) return;
  pixels[at + 1] = ToByte(color.g);
  pixels[at + 2] = ToByte(color.b);
  pixels[at + 3] = ToByte(color.a);
}

struct TextureWriter {
  static std::span<uint8_t> Pixels(Texture& texture) { return texture.MutablePixels(); }
  static void StorePixel(Texture& texture, int x, int y, const Color& color) { texture.StorePixel(x, y, color); }
  static void Changed(Texture& texture) { texture.MarkContentChanged(); }
  static void Changed(Texture& texture, const TexelRect& region) { texture.MarkContentChanged(region); }
};

}  // namespace engine
