/*
 * Holds a texture's pixels and a short record of what changed in them. The pixels may be absent: a
 * stored fill makes them at the first access, and a remakeable picture can drop them and go back
 * to that state. Each change raises the version and notes its region, so the holder of an older
 * copy can ask which texels differ.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {


TexelRect TexelRect::Union(const TexelRect& other) const {
  // An empty block still has coordinates: min and max with {0, 0, 0, 0} would stretch the result
  // to the corner.
  if (other.empty()) return *this;
  if (empty()) return other;
  return {std::min(xMin, other.xMin), std::min(yMin, other.yMin), std::max(xMax, other.xMax),
          std::max(yMax, other.yMax)};
}

Texture::Texture(int width, int height, TextureFormat format) { Reshape(width, height, format); }

Texture::Texture(int width, int height, TextureFormat format, PixelFill fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), format_(format), fill_(std::move(fill)) {}

// Reading through Pixels() runs a pending fill, so the copy owns finished pixels. It starts at
// version 1 with its own lifetime token and no remake.
Texture::Texture(const Texture& other)
    : Asset(other),
      filterMode(other.filterMode),
      width_(other.width_),
      height_(other.height_),
      format_(other.format_),
      pixels_(other.Pixels()),
      svgSource_(other.svgSource_) {}

void Texture::RunFill() const {
  // Cleared before it runs, so that an access to the pixels meanwhile does not start the fill
  // again.
  const PixelFill fill = std::move(fill_);
  fill_ = nullptr;
  pixels_.assign(static_cast<size_t>(width_) * height_ * BytesPerPixel(format_), 0);
  fill(pixels_);
}

void Texture::ReleasePixelsIfRemakable() const {
  if (!remake_ || fill_) return;
  // Swapping with an empty vector gives the memory back, which clear() need not do.
  std::vector<uint8_t>().swap(pixels_);
  fill_ = remake_;
}

void Texture::Reshape(int width, int height, TextureFormat format) {
  ForgetRemake();
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  format_ = format;
  fill_ = nullptr;
  pixels_.assign(static_cast<size_t>(width_) * height_ * BytesPerPixel(format_), 0);
  svgSource_.reset();
}

void Texture::MarkContentChanged(const TexelRect& region) {
  ForgetRemake();
  ++contentVersion_;
  recentChanges_[contentVersion_ % kTrackedChanges] = region;
}

std::optional<TexelRect> Texture::ChangedSince(uint64_t version) const {
  if (version >= contentVersion_) return TexelRect{};
  // At version 10, a caller at 2 needs changes 3 to 10, all still held; one at 1 also needs change
  // 2, whose slot change 10 has overwritten.
  if (contentVersion_ - version > kTrackedChanges) return std::nullopt;
  TexelRect changed;
  for (uint64_t v = version + 1; v <= contentVersion_; ++v) changed = changed.Union(recentChanges_[v % kTrackedChanges]);
  return changed;
}

std::vector<Color> Texture::GetPixels() const {
  std::vector<Color> colors;
  colors.reserve(static_cast<size_t>(width_) * height_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) colors.push_back(GetPixel(x, y));
  }
  return colors;
}

}  // namespace engine
