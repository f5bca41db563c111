/*
 * Picks the texture and tint for a draw, with a compositing material taking precedence over the
 * plain one.
 */
#include "engine/render/DrawTexture.h"

#include "engine/render/Material.h"

namespace engine {

ResolvedTexture ResolveDrawTexture(const DrawState& state) {
  ResolvedTexture resolved{state.texture, Color::white()};
  const Material* material = state.material;
  if (!material) return resolved;
  if (material->shader().composite) {
    // A null composite keeps the state's texture. The tint stays white on this path.
    if (const Texture* composite = material->Composite(state.texture)) resolved.texture = composite;
    return resolved;
  }
  resolved.tint = material->color();
  // The draw's own texture wins over the material's.
  if (!resolved.texture) resolved.texture = material->mainTexture().get();
  return resolved;
}

}  // namespace engine
