/*
 * Copies, shades, scales and blends textures with plain loops on the CPU. Blit ends in CopyTexture
 * when sizes match and no composite is involved, and otherwise builds a pixel function for Shade.
 * Writes go through TextureWriter, and Changed is called after them, once per operation, with the
 * touched region where it is known. Texels are sampled at their centres, half a texel in from
 * their edges.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace engine::Graphics {

namespace {
std::string SizeText(const Texture& texture) {
  return std::to_string(texture.width()) + "x" + std::to_string(texture.height());
}

// The texels where two pictures of one size and format differ, so a copy marks changed only
// what it changed.
TexelRect DifferingTexels(std::span<const uint8_t> a, std::span<const uint8_t> b, int width, int height,
                          int bytesPerPixel) {
  const size_t row = static_cast<size_t>(width) * bytesPerPixel;
  TexelRect differing;
  for (int y = 0; y < height; ++y) {
    const uint8_t* rowA = a.data() + static_cast<size_t>(y) * row;
    const uint8_t* rowB = b.data() + static_cast<size_t>(y) * row;
    // Equal rows are skipped, which also guarantees that the two scans below meet a differing byte
    // before they leave the row.
    if (std::memcmp(rowA, rowB, row) == 0) continue;
    size_t first = 0;
    while (rowA[first] == rowB[first]) ++first;
    size_t last = row - 1;
    while (rowA[last] == rowB[last]) --last;
    // Byte positions become texels, with exclusive upper ends. With 4 bytes a texel, differing
    // bytes 5 to 9 give texels 1 to 2, stored as xMin 1 and xMax 3.
    differing = differing.Union({static_cast<int>(first / bytesPerPixel), y, static_cast<int>(last / bytesPerPixel) + 1, y + 1});
  }
  return differing;
}

Color Over(const Color& top, const Color& below) {
  // Colours are not premultiplied, so the weighted sum is divided by the resulting alpha. White at
  // alpha 0.5 over black at 0.5 gives alpha 0.75 and channels of 0.5 / 0.75, about 0.67. Zero
  // alpha returns early, as it would divide by zero.
  const float alpha = top.a + below.a * (1.0f - top.a);
  if (alpha <= 0.0f) return Color::clear();
  const auto channel = [&](float t, float b) { return (t * top.a + b * below.a * (1.0f - top.a)) / alpha; };
  return Color(channel(top.r, below.r), channel(top.g, below.g), channel(top.b, below.b), alpha);
}
}  // namespace

bool CopyTexture(const Texture& source, Texture& destination) {
  if (source.width() != destination.width() || source.height() != destination.height()) {
    LogError("Graphics.CopyTexture: the source is " + SizeText(source) + " and the destination " +
             SizeText(destination) + "; copies need equal sizes (use Blit to scale)");
    return false;
  }
  if (&source == &destination) return true;
  if (source.format() == destination.format()) {
    std::span<const uint8_t> from = source.GetRawTextureData();
    std::span<uint8_t> to = TextureWriter::Pixels(destination);
    // Must be measured before the memcpy; afterwards the two pictures are equal and no difference
    // would be found.
    const TexelRect changed =
        DifferingTexels(from, to, source.width(), source.height(), BytesPerPixel(source.format()));
    std::memcpy(to.data(), from.data(), from.size());
    TextureWriter::Changed(destination, changed);
    return true;
  }
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) TextureWriter::StorePixel(destination, x, y, source.GetPixel(x, y));
  }
  TextureWriter::Changed(destination);
  return true;
}

void Shade(const PixelShader& pixelShader, Texture& output) {
  Shade(pixelShader, output, TexelRect{0, 0, output.width(), output.height()});
}

void Shade(const PixelShader& pixelShader, Texture& output, const TexelRect& region) {
  // Calling an empty std::function would throw.
  if (!pixelShader) return;
  // The region is cut to the output, so a caller may pass one that reaches over its edges; if
  // nothing is left, the texture is not marked as changed.
  const TexelRect inside{std::max(region.xMin, 0), std::max(region.yMin, 0), std::min(region.xMax, output.width()),
                         std::min(region.yMax, output.height())};
  if (inside.empty()) return;
  const float width = static_cast<float>(output.width());
  const float height = static_cast<float>(output.height());
  for (int y = inside.yMin; y < inside.yMax; ++y) {
    const float v = (static_cast<float>(y) + 0.5f) / height;
    for (int x = inside.xMin; x < inside.xMax; ++x) {
      // For a width of 4 the columns get u = 0.125, 0.375, 0.625 and 0.875.
      TextureWriter::StorePixel(output, x, y, pixelShader(Vector2((static_cast<float>(x) + 0.5f) / width, v)));
    }
  }
  TextureWriter::Changed(output, inside);
}

void Blit(const Texture& source, Texture& destination, const Material* material) {
  const bool composites = material && material->shader().composite;
  // Equal sizes need no sampling. When source and destination are one texture, CopyTexture returns
  // at once and nothing changes.
  if (!composites && source.width() == destination.width() && source.height() == destination.height()) {
    CopyTexture(source, destination);
    return;
  }
  // Reading and writing one texture: shade from a snapshot.
  const Texture* from = &source;
  // Declared outside the block because the pixel function keeps the bare pointer `from`: the
  // snapshot has to live until Shade has returned.
  std::unique_ptr<RenderTexture> snapshot;
  if (&source == &destination) {
    snapshot = std::make_unique<RenderTexture>(source.width(), source.height(), source.format());
    CopyTexture(source, *snapshot);
    snapshot->filterMode = source.filterMode;
    from = snapshot.get();
  }
  PixelShader pixelShader = composites ? material->shader().composite(*material, from)
                                       : PixelShader([from](Vector2 uv) { return from->GetPixelBilinear(uv.x, uv.y); });
  Shade(pixelShader, destination);
}

void DrawTexture(Texture& target, const Rect& texelRect, const Texture& texture, const Color& tint) {
  if (texelRect.width <= 0.0f || texelRect.height <= 0.0f) return;
  // A texel is covered when its centre lies in the rectangle, the lower edge included and the
  // upper one not. From 1.5 to 4.2 gives ceil(1.0) = 1 and ceil(3.7) = 4, so texels 1, 2 and 3.
  // Rectangles that share an edge therefore neither overlap nor leave a gap.
  const int xBegin = std::max(0, static_cast<int>(std::ceil(texelRect.xMin() - 0.5f)));
  const int xEnd = std::min(target.width(), static_cast<int>(std::ceil(texelRect.xMax() - 0.5f)));
  const int yBegin = std::max(0, static_cast<int>(std::ceil(texelRect.yMin() - 0.5f)));
  const int yEnd = std::min(target.height(), static_cast<int>(std::ceil(texelRect.yMax() - 0.5f)));
  const auto columnU = [&](int x) { return (static_cast<float>(x) + 0.5f - texelRect.x) / texelRect.width; };
  const auto rowV = [&](int y) { return (static_cast<float>(y) + 0.5f - texelRect.y) / texelRect.height; };
  // Over a transparent sample a texel stays as it is, in bytes, unless it has no alpha: then
  // "source over" makes it clear.
  const auto blendTransparent = [&](int x, int y) {
    if (target.GetPixel(x, y).a == 0.0f) TextureWriter::StorePixel(target, x, y, Color::clear());
  };
  const auto blend = [&](int x, int y, const Color& sample) {
    const Color tinted = sample * tint;
    if (tinted.a == 0.0f) {
      blendTransparent(x, y);
    } else {
      TextureWriter::StorePixel(target, x, y, Over(tinted, target.GetPixel(x, y)));
    }
  };
  // A fully transparent tint makes every sample transparent, so the texture is not read at all.
  if (tint.a == 0.0f) {
    for (int y = yBegin; y < yEnd; ++y) {
      for (int x = xBegin; x < xEnd; ++x) blendTransparent(x, y);
    }
  } else if (texture.filterMode == FilterMode::Point || texture.width() == 0 || texture.height() == 0) {
    for (int y = yBegin; y < yEnd; ++y) {
      const float v = rowV(y);
      for (int x = xBegin; x < xEnd; ++x) {
        const float u = columnU(x);
        // Point sampling truncates to a texel index: u = 0.6 in a texture 4 wide is texel 2. The
        // bilinear call here serves textures with a zero side, which the branch below leaves out.
        blend(x, y, texture.filterMode == FilterMode::Point
                        ? texture.GetPixel(static_cast<int>(u * texture.width()), static_cast<int>(v * texture.height()))
                        : texture.GetPixelBilinear(u, v));
      }
    }
  } else if (xBegin < xEnd) {
    // Every row samples the same columns: their part of the sample is worked out once.
    std::vector<Texture::SampleAxis> columns(static_cast<size_t>(xEnd - xBegin));
    // This branch requires xBegin < xEnd; a negative difference cast to size_t would ask for an
    // enormous vector.
    for (int x = xBegin; x < xEnd; ++x) columns[static_cast<size_t>(x - xBegin)] = Texture::BilinearAxis(columnU(x), texture.width());
    for (int y = yBegin; y < yEnd; ++y) {
      const Texture::SampleAxis row = Texture::BilinearAxis(rowV(y), texture.height());
      for (int x = xBegin; x < xEnd; ++x) blend(x, y, texture.SampleBilinear(columns[static_cast<size_t>(x - xBegin)], row));
    }
  }
  TextureWriter::Changed(target);
}

}  // namespace engine::Graphics
