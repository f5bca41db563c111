#pragma once
// Decoding image files (PNG, SVG) into textures with SDL2_image, and SDL surfaces into texture
// pixels. Used by the texture loader, the text service and the SDL backend's SVG cache.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine {

class Texture2D;

// A file's bytes as an RGBA32 texture; null with an error naming `name` when they do not decode.
// An SVG keeps its source (Texture::svgSource) so it can be rasterised again at other sizes; one
// that declares its size in whole pixels is rasterised at that size only when its pixels are
// first used (an error is logged then if it does not draw).
std::shared_ptr<Texture2D> DecodeImage(const std::string& bytes, std::string_view name);
struct SvgSize {
  int width;
  int height;
};
// The size an SVG's root element declares in whole pixels (width="400" height="300", "px"
// allowed), which is the size it rasterises at; nullopt for any other form.
std::optional<SvgSize> DeclaredSvgSize(std::string_view svg);
// The SVG at exactly width x height pixels (aspect kept, centred); null when it does not parse.
// The caller frees the surface.
SDL_Surface* RasterizeSvg(const std::string& svg, int width, int height);
// The surface's pixels into a new RGBA32 texture (rows flipped to bottom-first); the surface
// stays the caller's.
std::shared_ptr<Texture2D> TextureFromSurface(SDL_Surface* surface);

}  // namespace engine
