#pragma once
// The 2D collider under a point whose sprite is drawn on top: what a finger picks where pieces
// overlap. Every level that lets only "the top-most piece under the finger" react uses this one
// pick, so they all agree with each other and with what the player sees.
//
// Rank, highest on top, as the renderer draws: an object with a SpriteRenderer above one without;
// then the sprite's sorting layer, then its sorting order, then hierarchy order (the later object
// is drawn over the earlier). Two colliders of one object rank alike; of those the first in query
// order (Physics2D::OverlapPointAll) stands for the object. That is the one tie rule.
#include <cstdint>
#include <functional>

#include "engine/core/Vector2.h"
#include "engine/physics/LayerMask.h"

namespace engine {

class Collider2D;
class GameObject;

// Whether `a` is drawn above `b` by the rank above (false for one object and itself).
bool DrawnAbove(const GameObject& a, const GameObject& b);

// Of the colliders at `worldPoint` under `layerMask` whose object has a SpriteRenderer (and that
// `accept` takes, when given: a level's own kind of piece), the front-most; null when none.
// Colliders without a sprite never compete, so an invisible area never hides a piece.
Collider2D* FrontMostSpriteAt(Vector2 worldPoint, uint32_t layerMask = LayerMask::kDefaultRaycastLayers,
                              const std::function<bool(const Collider2D&)>& accept = {});

}  // namespace engine
