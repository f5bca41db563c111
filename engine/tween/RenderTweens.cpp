/*
 * Starts tweens on a sprite's colour, on its alpha alone, or on a camera's view size, passing the
 * component and its current field to the shared field helpers.
 */
#include "engine/tween/RenderTweens.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace engine::Tween {

TweenHandle Fade(SpriteRenderer& renderer, float alpha, float duration) {
  return FadeField(renderer, renderer.color, alpha, duration);
}

TweenHandle Tint(SpriteRenderer& renderer, const Color& color, float duration) {
  return Field(renderer, renderer.color, color, duration);
}

TweenHandle OrthoSize(Camera& camera, float size, float duration) {
  return Field(camera, camera.orthographicSize, size, duration);
}

}  // namespace engine::Tween
