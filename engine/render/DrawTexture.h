#pragma once
// What a draw command actually samples: its texture, or its material's composite of it, and
// the tint the material adds. Both backends resolve commands this way.
#include "engine/core/Color.h"
#include "engine/render/DrawList.h"

namespace engine {

class Texture;

struct ResolvedTexture {
  const Texture* texture = nullptr;  // null: flat colour
  Color tint = Color::white();       // multiplies the vertex colours
};

ResolvedTexture ResolveDrawTexture(const DrawState& state);

}  // namespace engine
