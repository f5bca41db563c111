#pragma once
// Tween shortcuts on interface elements: the colour of an Image, RawImage or Text (any
// Graphic), a canvas group's alpha and a rectangle's anchored position. The component is the
// target (Tween::KillAll(rectTransform) stops its moves).
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class CanvasGroup;
class Graphic;
class RectTransform;
}  // namespace engine

namespace engine::Tween {

// The alpha of the graphic's colour (0 transparent, 1 opaque).
TweenHandle Fade(Graphic& graphic, float alpha, float duration);
TweenHandle Tint(Graphic& graphic, const Color& color, float duration);
TweenHandle Fade(CanvasGroup& group, float alpha, float duration);
// anchoredPosition in the parent's units (canvas pixels).
TweenHandle AnchorPos(RectTransform& rectTransform, const Vector2& anchoredPosition, float duration);

}  // namespace engine::Tween
