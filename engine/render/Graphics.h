#pragma once
// Graphics: drawing operations on textures in memory, the stand-ins of a device's copies,
// blits and immediate draws into a render target. They write the destination at once (a
// Texture2D destination also counts as applied: what it holds is what it draws as) and never
// touch the screen.
#include "engine/core/Math.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

class Material;

namespace Graphics {

// The whole of `source` into `destination`, converting between R8 and RGBA32 (Texture.h).
// Different sizes are an error (logged, nothing copied) and give false.
bool CopyTexture(const Texture& source, Texture& destination);

// `destination` becomes `source` seen through `material`'s shader (its composite runs for every
// destination texel with `source` as its source), or, without a material or with a shader that
// does not composite, `source` scaled bilinearly to the destination's size. `source` may be the
// destination itself.
void Blit(const Texture& source, Texture& destination, const Material* material = nullptr);

// Draws `texture`, scaled to `texelRect` (texels of `target`, origin bottom-left, y up) and
// tinted, over what `target` holds ("source over"). What falls outside the target is dropped.
// A caller working in a top-left pixel matrix flips y first: y' = target height - y - height.
void DrawTexture(Texture& target, const Rect& texelRect, const Texture& texture,
                 const Color& tint = Color::white());

// Runs a shader's pixel function at every texel centre of `output` (u = (x + 0.5) / width), or
// of the part `region` of it; an empty function leaves `output` as it is.
void Shade(const PixelShader& pixelShader, Texture& output);
void Shade(const PixelShader& pixelShader, Texture& output, const TexelRect& region);

}  // namespace Graphics

}  // namespace engine
