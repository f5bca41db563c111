/*
 * Turns the bytes of an image file into a Texture2D whose rows run bottom to top. DecodeImage
 * first asks SvgRefusal about anything that may be read as SVG. An SVG with a plain pixel size
 * then gets a texture that rasterises itself on first use; other images are decoded at once
 * through SDL_image and TextureFromSurface. Surfaces are owned by hand here: whoever receives one
 * from ReadSurface must free it.
 */
#include "engine/render/ImageDecoding.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cctype>
#include <cstring>
#include <optional>

#include "engine/core/Log.h"
#include "engine/render/SvgLimits.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
bool LooksLikeSvg(const std::string& bytes) {
  // Leading white space and the bytes of a UTF-8 byte order mark are skipped. An XML declaration
  // or a comment at the start is enough to count as SVG, whatever follows.
  const size_t start = bytes.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
  if (start == std::string::npos) return false;
  return bytes.compare(start, 5, "<?xml") == 0 || bytes.compare(start, 4, "<svg") == 0 ||
         bytes.compare(start, 4, "<!--") == 0;
}

// The SVG readers leave the stream open; this closes it.
template <class Read>
SDL_Surface* ReadSurface(const std::string& bytes, Read read) {
  // The stream reads `bytes` in place without copying, so the string must outlive the read. The
  // size is passed as an int.
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return nullptr;
  SDL_Surface* surface = read(stream);
  SDL_RWclose(stream);
  return surface;
}

// An RGBA32 surface's rows into `pixels` (of its size), bottom row first.
void CopyRowsFlipped(SDL_Surface* rgba, std::span<uint8_t> pixels) {
  const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
  SDL_LockSurface(rgba);
  for (int row = 0; row < rgba->h; ++row) {
    // Source rows are pitch bytes apart, which can be more than rowBytes, so the picture cannot be
    // copied in one block. In a picture 3 rows high, row 0 goes to row 2.
    const auto* source = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch;
    std::memcpy(pixels.data() + static_cast<size_t>(rgba->h - 1 - row) * rowBytes, source, rowBytes);
  }
  SDL_UnlockSurface(rgba);
}

// A texture of the SVG's declared size whose own-size raster is made when its pixels are first
// used; the raster is the one an eager load makes.
std::shared_ptr<Texture2D> DeferredSvgTexture(std::shared_ptr<const std::string> svg, SvgSize size,
                                              std::string_view name) {
  // The lambda may run long after this function returns, so it shares ownership of the SVG text
  // and holds the name as its own string; a string_view could dangle by then.
  auto fill = [svg, size, name = std::string(name)](std::span<uint8_t> pixels) {
    SDL_Surface* surface = ReadSurface(*svg, [](SDL_RWops* stream) { return IMG_LoadSVG_RW(stream); });
    SDL_Surface* rgba = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    // `pixels` is laid out for the declared size, so a raster of another size must not be copied:
    // a larger one would write past its end.
    if (rgba && rgba->w == size.width && rgba->h == size.height) {
      CopyRowsFlipped(rgba, pixels);
    } else {
      LogError(name + ": the SVG image does not rasterise at its declared " + std::to_string(size.width) + "x" +
               std::to_string(size.height) + " (" + SDL_GetError() + "); it stays transparent");
    }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(surface);
  };
  // `fill` is copied here and moved only on the next line; the text can be moved last because the
  // lambda has its own pointer to it.
  auto texture = std::make_shared<Texture2D>(size.width, size.height, fill);
  texture->SetRemake(std::move(fill));
  texture->SetSvgSource(std::move(svg));
  return texture;
}
}  // namespace

std::optional<SvgSize> DeclaredSvgSize(std::string_view svg) {
  const size_t root = svg.find("<svg");
  // A comment ahead of the first "<svg" could contain that very text, so the size is then left
  // undeclared and DecodeImage rasterises at once.
  if (root == std::string_view::npos || svg.substr(0, root).find("<!--") != std::string_view::npos) return std::nullopt;
  const size_t end = svg.find('>', root);
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view tag = svg.substr(root, end - root);
  const auto attribute = [tag](std::string_view name) -> std::optional<int> {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
      const size_t quote = at + name.size();
      // Only a whole attribute name counts: in stroke-width="2" a '-' comes before "width=", so
      // the search goes on. tag[at - 1] exists because the tag starts with "<svg".
      if (!std::isspace(static_cast<unsigned char>(tag[at - 1])) || quote >= tag.size() ||
          (tag[quote] != '"' && tag[quote] != '\'')) {
        continue;
      }
      const size_t close = tag.find(tag[quote], quote + 1);
      if (close == std::string_view::npos) return std::nullopt;
      std::string_view value = tag.substr(quote + 1, close - quote - 1);
      if (value.ends_with("px")) value.remove_suffix(2);
      // Five digits at most keep the number within an int. "64px" and "64" both give 64, while
      // "12.5", "100%" and "0" give no size.
      if (value.empty() || value.size() > 5) return std::nullopt;
      int number = 0;
      for (char digit : value) {
        if (digit < '0' || digit > '9') return std::nullopt;
        number = number * 10 + (digit - '0');
      }
      return number > 0 ? std::optional<int>(number) : std::nullopt;
    }
    return std::nullopt;
  };
  const std::optional<int> width = attribute("width=");
  const std::optional<int> height = attribute("height=");
  if (!width || !height) return std::nullopt;
  return SvgSize{*width, *height};
}

std::shared_ptr<Texture2D> TextureFromSurface(SDL_Surface* surface) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  // The caller keeps ownership of `surface` in either case; only the converted copy is freed here.
  if (!rgba) return nullptr;
  auto texture = std::make_shared<Texture2D>(rgba->w, rgba->h, TextureFormat::RGBA32);
  CopyRowsFlipped(rgba, TextureWriter::Pixels(*texture));
  SDL_FreeSurface(rgba);
  return texture;
}

SDL_Surface* RasterizeSvg(const std::string& svg, int width, int height) {
  // Null on failure; otherwise the caller frees the surface.
  return ReadSurface(svg, [&](SDL_RWops* stream) { return IMG_LoadSizedSVG_RW(stream, width, height); });
}

std::shared_ptr<Texture2D> DecodeImage(const std::string& bytes, std::string_view name) {
  const bool svg = LooksLikeSvg(bytes);
  // SDL2_image also takes a file for SVG when "<svg" comes later in it, so any such file is checked.
  if (svg || bytes.find("<svg") != std::string::npos) {
    // Done before the deferred path is chosen, since the later rasterising makes no check of its
    // own.
    if (const std::string refusal = SvgRefusal(bytes); !refusal.empty()) {
      LogError(std::string(name) + ": an SVG image the rasteriser cannot draw safely: " + refusal);
      return nullptr;
    }
  }
  if (svg) {
    if (const std::optional<SvgSize> size = DeclaredSvgSize(bytes)) {
      return DeferredSvgTexture(std::make_shared<const std::string>(bytes), *size, name);
    }
  }
  SDL_Surface* surface = ReadSurface(bytes, [&](SDL_RWops* stream) {
    // The 0 tells SDL_image to leave the stream open, because ReadSurface closes it; closing it
    // twice would be an error.
    return svg ? IMG_LoadSVG_RW(stream) : IMG_Load_RW(stream, 0);
  });
  if (!surface) {
    LogError(std::string(name) + ": not a readable PNG or SVG image (" + SDL_GetError() + ")");
    return nullptr;
  }
  std::shared_ptr<Texture2D> texture = TextureFromSurface(surface);
  SDL_FreeSurface(surface);
  // Reached by SVGs without a plain pixel size; DeferredSvgTexture sets the source for the others.
  if (texture && svg) texture->SetSvgSource(std::make_shared<const std::string>(bytes));
  return texture;
}

}  // namespace engine
