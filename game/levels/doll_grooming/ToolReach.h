#pragma once
// What a grooming tool touches: the colliders on its `layerInteract` within 0.5 world units of
// its own position (its pivot), in the physics queries' order (lower z first, then the order the
// colliders entered the world).
#include <vector>

#include "engine/physics/Collider2D.h"
#include "game/mechanics/DragAndInteract.h"

namespace game {

constexpr float kToolReach = 0.5f;

// The first collider the tool touches, or null.
engine::Collider2D* FirstTouched(const DragAndInteract& tool);
std::vector<engine::Collider2D*> AllTouched(const DragAndInteract& tool);

}  // namespace game
