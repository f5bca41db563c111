/*
 * Each shortcut starts a tween on one property of a component and returns its handle; colours and
 * alphas are handed over as fields, while the anchored position goes through a getter and a
 * setter.
 */
#include "engine/tween/UiTweens.h"

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::Tween {

TweenHandle Fade(Graphic& graphic, float alpha, float duration) {
  return FadeField(graphic, graphic.color, alpha, duration);
}

TweenHandle Tint(Graphic& graphic, const Color& color, float duration) {
  return Field(graphic, graphic.color, color, duration);
}

TweenHandle Fade(CanvasGroup& group, float alpha, float duration) {
  return Field(group, group.alpha, alpha, duration);
}

TweenHandle AnchorPos(RectTransform& rectTransform, const Vector2& anchoredPosition, float duration) {
  RectTransform* rect = &rectTransform;
  // Tweener checks its target before it calls these lambdas, which hold a raw pointer, so the
  // rectangle itself must be the target given to Run.
  return Run(std::make_unique<Tweener<Vector2>>([rect] { return rect->anchoredPosition(); },
                                                [rect](const Vector2& v) { rect->SetAnchoredPosition(v); },
                                                anchoredPosition, duration),
             &rectTransform);
}

}  // namespace engine::Tween
