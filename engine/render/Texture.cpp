#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
uint8_t ToByte(float channel) {
  return static_cast<uint8_t>(std::lround(Mathf::Clamp01(channel) * 255.0f));
}
constexpr float kByteToUnit = 1.0f / 255.0f;
}  // namespace

int BytesPerPixel(TextureFormat format) { return format == TextureFormat::R8 ? 1 : 4; }

Texture::Texture(int width, int height, TextureFormat format) { Reshape(width, height, format); }

Texture::Texture(const Texture& other)
    : Asset(other),
      filterMode(other.filterMode),
      width_(other.width_),
      height_(other.height_),
      format_(other.format_),
      pixels_(other.pixels_),
      svgSource_(other.svgSource_) {}

void Texture::Reshape(int width, int height, TextureFormat format) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  format_ = format;
  pixels_.assign(static_cast<size_t>(width_) * height_ * BytesPerPixel(format_), 0);
  svgSource_.reset();
}

Color Texture::GetPixel(int x, int y) const {
  if (width_ == 0 || height_ == 0) return Color::clear();
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const size_t at = (static_cast<size_t>(y) * width_ + x) * BytesPerPixel(format_);
  if (format_ == TextureFormat::R8) return Color(pixels_[at] * kByteToUnit, 0.0f, 0.0f, 1.0f);
  return Color(pixels_[at] * kByteToUnit, pixels_[at + 1] * kByteToUnit, pixels_[at + 2] * kByteToUnit,
               pixels_[at + 3] * kByteToUnit);
}

Color Texture::GetPixelBilinear(float u, float v) const {
  const float x = Mathf::Clamp01(u) * width_ - 0.5f;
  const float y = Mathf::Clamp01(v) * height_ - 0.5f;
  const int x0 = static_cast<int>(std::floor(x));
  const int y0 = static_cast<int>(std::floor(y));
  const float fx = x - x0;
  const float fy = y - y0;
  const Color bottom = Color::LerpUnclamped(GetPixel(x0, y0), GetPixel(x0 + 1, y0), fx);
  const Color top = Color::LerpUnclamped(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), fx);
  return Color::LerpUnclamped(bottom, top, fy);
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
  const size_t at = (static_cast<size_t>(y) * width_ + x) * BytesPerPixel(format_);
  pixels_[at] = ToByte(color.r);
  if (format_ == TextureFormat::R8) return;
  pixels_[at + 1] = ToByte(color.g);
  pixels_[at + 2] = ToByte(color.b);
  pixels_[at + 3] = ToByte(color.a);
}

}  // namespace engine
