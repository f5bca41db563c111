#include "engine/render/ImageDecoding.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/SvgLimits.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
bool LooksLikeSvg(const std::string& bytes) {
  const size_t start = bytes.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
  if (start == std::string::npos) return false;
  return bytes.compare(start, 5, "<?xml") == 0 || bytes.compare(start, 4, "<svg") == 0 ||
         bytes.compare(start, 4, "<!--") == 0;
}

// The SVG readers leave the stream open; this closes it.
template <class Read>
SDL_Surface* ReadSurface(const std::string& bytes, Read read) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return nullptr;
  SDL_Surface* surface = read(stream);
  SDL_RWclose(stream);
  return surface;
}
}  // namespace

std::shared_ptr<Texture2D> TextureFromSurface(SDL_Surface* surface) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return nullptr;
  auto texture = std::make_shared<Texture2D>(rgba->w, rgba->h, TextureFormat::RGBA32);
  std::span<uint8_t> pixels = TextureWriter::Pixels(*texture);
  const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
  SDL_LockSurface(rgba);
  for (int row = 0; row < rgba->h; ++row) {
    const auto* source = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch;
    std::memcpy(pixels.data() + static_cast<size_t>(rgba->h - 1 - row) * rowBytes, source, rowBytes);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return texture;
}

SDL_Surface* RasterizeSvg(const std::string& svg, int width, int height) {
  return ReadSurface(svg, [&](SDL_RWops* stream) { return IMG_LoadSizedSVG_RW(stream, width, height); });
}

std::shared_ptr<Texture2D> DecodeImage(const std::string& bytes, std::string_view name) {
  const bool svg = LooksLikeSvg(bytes);
  // SDL2_image also takes a file for SVG when "<svg" comes later in it, so any such file is checked.
  if (svg || bytes.find("<svg") != std::string::npos) {
    if (const std::string refusal = SvgRefusal(bytes); !refusal.empty()) {
      LogError(std::string(name) + ": an SVG image the rasteriser cannot draw safely: " + refusal);
      return nullptr;
    }
  }
  SDL_Surface* surface = ReadSurface(bytes, [&](SDL_RWops* stream) {
    return svg ? IMG_LoadSVG_RW(stream) : IMG_Load_RW(stream, 0);
  });
  if (!surface) {
    LogError(std::string(name) + ": not a readable PNG or SVG image (" + SDL_GetError() + ")");
    return nullptr;
  }
  std::shared_ptr<Texture2D> texture = TextureFromSurface(surface);
  SDL_FreeSurface(surface);
  if (texture && svg) texture->SetSvgSource(std::make_shared<const std::string>(bytes));
  return texture;
}

}  // namespace engine
