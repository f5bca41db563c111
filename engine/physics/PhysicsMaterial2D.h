#pragma once
// PhysicsMaterial2D: the surface of a 2D collider. Where two colliders touch, the friction is
// the square root of the product of theirs and the bounciness is the larger of the two.
// Scene data writes it inline: "sharedMaterial": {"friction": 1, "bounciness": 0.6}.
namespace engine {

struct PhysicsMaterial2D {
  float friction = 0.4f;    // 0 = ice; no upper limit
  float bounciness = 0.0f;  // 0 = no bounce, 1 = keeps all its speed
};

}  // namespace engine
