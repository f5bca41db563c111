#pragma once
// Tween shortcuts on what the world draws: a sprite's colour and a camera's zoom. The component
// is the target (Tween::KillAll(renderer) stops its fades).
#include "engine/core/Color.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace engine::Tween {

// The alpha of the sprite's colour (0 transparent, 1 opaque).
TweenHandle Fade(SpriteRenderer& renderer, float alpha, float duration);
TweenHandle Tint(SpriteRenderer& renderer, const Color& color, float duration);
// orthographicSize: half the view height in world units.
TweenHandle OrthoSize(Camera& camera, float size, float duration);

}  // namespace engine::Tween
