#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Rounds to the nearest byte (halves up), without a libm call: every pixel of a shaded frame
// stores through here.
uint8_t ToByte(float channel) {
  return static_cast<uint8_t>(Mathf::Clamp01(channel) * 255.0f + 0.5f);
}
constexpr float kByteToUnit = 1.0f / 255.0f;
}  // namespace

int BytesPerPixel(TextureFormat format) { return format == TextureFormat::R8 ? 1 : 4; }

TexelRect TexelRect::Union(const TexelRect& other) const {
  if (other.empty()) return *this;
  if (empty()) return other;
  return {std::min(xMin, other.xMin), std::min(yMin, other.yMin), std::max(xMax, other.xMax),
          std::max(yMax, other.yMax)};
}

Texture::Texture(int width, int height, TextureFormat format) { Reshape(width, height, format); }

Texture::Texture(int width, int height, TextureFormat format, PixelFill fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), format_(format), fill_(std::move(fill)) {}

Texture::Texture(const Texture& other)
    : Asset(other),
      filterMode(other.filterMode),
      width_(other.width_),
      height_(other.height_),
      format_(other.format_),
      pixels_(other.Pixels()),
      svgSource_(other.svgSource_) {}

void Texture::RunFill() const {
  const PixelFill fill = std::move(fill_);
  fill_ = nullptr;
  pixels_.assign(static_cast<size_t>(width_) * height_ * BytesPerPixel(format_), 0);
  fill(pixels_);
}

void Texture::Reshape(int width, int height, TextureFormat format) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  format_ = format;
  fill_ = nullptr;
  pixels_.assign(static_cast<size_t>(width_) * height_ * BytesPerPixel(format_), 0);
  svgSource_.reset();
}

void Texture::MarkContentChanged(const TexelRect& region) {
  ++contentVersion_;
  recentChanges_[contentVersion_ % kTrackedChanges] = region;
}

std::optional<TexelRect> Texture::ChangedSince(uint64_t version) const {
  if (version >= contentVersion_) return TexelRect{};
  if (contentVersion_ - version > kTrackedChanges) return std::nullopt;
  TexelRect changed;
  for (uint64_t v = version + 1; v <= contentVersion_; ++v) changed = changed.Union(recentChanges_[v % kTrackedChanges]);
  return changed;
}

Color Texture::GetPixel(int x, int y) const {
  if (width_ == 0 || height_ == 0) return Color::clear();
  Pixels();
  return Texel(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1));
}

Color Texture::Texel(int x, int y) const {
  const size_t at = (static_cast<size_t>(y) * width_ + x) * BytesPerPixel(format_);
  if (format_ == TextureFormat::R8) return Color(pixels_[at] * kByteToUnit, 0.0f, 0.0f, 1.0f);
  return Color(pixels_[at] * kByteToUnit, pixels_[at + 1] * kByteToUnit, pixels_[at + 2] * kByteToUnit,
               pixels_[at + 3] * kByteToUnit);
}

Color Texture::GetPixelBilinear(float u, float v) const {
  if (width_ == 0 || height_ == 0) return Color::clear();
  Pixels();
  // One axis of the sample: the texel at or below it, the one above, and the share of the one
  // above. A sample this close to a texel centre is that texel: the shaders sample pictures of
  // their output's own size at exactly those points, every pixel of every changed frame.
  struct Axis {
    int low, high;
    float share;
  };
  const auto axis = [](float unit, int size) {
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
    return Axis{std::clamp(below, 0, size - 1), std::min(below + 1, size - 1), share};
  };
  const Axis x = axis(u, width_);
  const Axis y = axis(v, height_);
  if (y.share == 0.0f) {
    if (x.share == 0.0f) return Texel(x.low, y.low);
    return Color::LerpUnclamped(Texel(x.low, y.low), Texel(x.high, y.low), x.share);
  }
  if (x.share == 0.0f) return Color::LerpUnclamped(Texel(x.low, y.low), Texel(x.low, y.high), y.share);
  const Color bottom = Color::LerpUnclamped(Texel(x.low, y.low), Texel(x.high, y.low), x.share);
  const Color top = Color::LerpUnclamped(Texel(x.low, y.high), Texel(x.high, y.high), x.share);
  return Color::LerpUnclamped(bottom, top, y.share);
}

std::vector<Color> Texture::GetPixels() const {
  std::vector<Color> colors;
  colors.reserve(static_cast<size_t>(width_) * height_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) colors.push_back(GetPixel(x, y));
  }
  return colors;
}

void Texture::StorePixel(int x, int y, const Color& color) {
  std::vector<uint8_t>& pixels = Pixels();
  const size_t at = (static_cast<size_t>(y) * width_ + x) * BytesPerPixel(format_);
  pixels[at] = ToByte(color.r);
  if (format_ == TextureFormat::R8) return;
  pixels[at + 1] = ToByte(color.g);
  pixels[at + 2] = ToByte(color.b);
  pixels[at + 3] = ToByte(color.a);
}

}  // namespace engine
