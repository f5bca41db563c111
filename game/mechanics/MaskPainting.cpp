/*
 * Makes paint masks, places stamps in them and registers three pixel functions while the program's
 * static objects are set up. Each registration pairs a name and its property list with a factory:
 * the factory reads the material's values once, and the function it returns is then evaluated for
 * each uv. A texture that isn't set falls back to a fixed colour.
 */
#include "game/mechanics/MaskPainting.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace game {

using namespace engine;

std::shared_ptr<RenderTexture> MakePaintMask(int side) {
  return std::make_shared<RenderTexture>(side, side, TextureFormat::RGBA32);
}

Rect CentredStampRect(Vector2 uv, int width, int height, int side) {
  // Example: u 0.5 in a 512 wide mask with side 64 gives 256 - 32 = 224. Nothing is clamped: u 0
  // gives -32, a stamp that hangs over the edge.
  const int x = static_cast<int>(uv.x * static_cast<float>(width)) - side / 2;
  const int y = static_cast<int>(uv.y * static_cast<float>(height)) - side / 2;
  return Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(side), static_cast<float>(side));
}

namespace {

Color Sample(const std::shared_ptr<Texture>& texture, Vector2 uv, const Color& fallback) {
  return texture ? texture->GetPixelBilinear(uv.x, uv.y) : fallback;
}

[[maybe_unused]] const bool spotRegistered = RegisterShader(
    {"MaskSpot",
     {"_MainTex", "_UV", "_Radius", "_Color"},
     [](const Material& material, const Texture* source) -> PixelShader {
       const Vector4 centre = material.GetVector("_UV");
       const float radius = material.GetFloat("_Radius");
       const Color colour = material.GetColor("_Color");
       // The source is captured as a bare pointer, so it must outlive the returned function.
       return [source, centre, radius, colour](Vector2 uv) {
         const float dx = uv.x - centre.x;
         const float dy = uv.y - centre.y;
         // Comparing squares avoids a root, and a point exactly on the radius belongs to the disc.
         if (dx * dx + dy * dy <= radius * radius) return colour;
         return source ? source->GetPixelBilinear(uv.x, uv.y) : Color::clear();
       };
     }});

[[maybe_unused]] const bool wetSurfaceRegistered = RegisterShader(
    {"WetSurface",
     {"_MainTex", "_WetMask", "_WetColor", "_Color"},
     [](const Material& material, const Texture* source) -> PixelShader {
       std::shared_ptr<Texture> mask = material.GetTexture("_WetMask");
       const Color wet = material.GetColor("_WetColor");
       const Color tint = material.GetColor("_Color");
       return [source, mask, wet, tint](Vector2 uv) {
         const Color dry = source ? source->GetPixelBilinear(uv.x, uv.y) : Color::white();
         // Without a mask the red is 0, so the surface stays dry.
         const float wetness = Sample(mask, uv, Color::black()).r;
         const Color darkened = Color(dry.r * wet.r, dry.g * wet.g, dry.b * wet.b, dry.a);
         // Example for one channel: dry 0.8, wet tint 0.5 and wetness 0.5 give a darkened 0.4 and
         // a blend of 0.6, before the tint.
         return Color::Lerp(dry, darkened, wetness) * tint;
       };
     }});

[[maybe_unused]] const bool cleaningRegistered = RegisterShader(
    {"MaskCleaning",
     {"_MainTex", "_MaskTex", "_CleanTex", "_Color"},
     [](const Material& material, const Texture* source) -> PixelShader {
       std::shared_ptr<Texture> mask = material.GetTexture("_MaskTex");
       std::shared_ptr<Texture> clean = material.GetTexture("_CleanTex");
       const Color plain = material.GetColor("_Color");
       return [source, mask, clean, plain](Vector2 uv) {
         const Color dirty = source ? source->GetPixelBilinear(uv.x, uv.y) : Color::clear();
         // Without a mask the dirty picture stays. Alpha is blended along with the colour.
         return Color::Lerp(dirty, Sample(clean, uv, plain), Sample(mask, uv, Color::black()).r);
       };
     }});

}  // namespace

}  // namespace game
