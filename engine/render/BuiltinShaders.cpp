// The engine's own compositing shaders (Shader.h). "Default" is built into the table.
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace engine {

namespace {
Color Sample(const Texture* texture, Vector2 uv) {
  return texture ? texture->GetPixelBilinear(uv.x, uv.y) : Color::clear();
}

// Two pictures blended by a mask: "_Dirty" where "_Mask" is black, "_Clean" where it is white
// (the mask's red channel, so R8 masks work). Without "_Dirty", what is drawn shows instead.
[[maybe_unused]] const bool maskBlend = RegisterShader(
    {"MaskBlend",
     {"_Mask", "_Clean", "_Dirty", "_Color"},
     [](const Material& material, const Texture* source) -> PixelShader {
       std::shared_ptr<Texture> mask = material.GetTexture("_Mask");
       std::shared_ptr<Texture> clean = material.GetTexture("_Clean");
       std::shared_ptr<Texture> dirtyTexture = material.GetTexture("_Dirty");
       const Texture* dirty = dirtyTexture ? dirtyTexture.get() : source;
       return [mask, clean, dirtyTexture, dirty](Vector2 uv) {
         const float cleanShare = mask ? mask->GetPixelBilinear(uv.x, uv.y).r : 0.0f;
         return Color::LerpUnclamped(Sample(dirty, uv), Sample(clean.get(), uv), cleanShare);
       };
     }});
}  // namespace

}  // namespace engine
