/*
 * Lets the player pull an element off its place, with isHidden as the point of no return. A press
 * records the place and the start position and lifts the element; each drag move then measures the
 * distance from that start. Past the threshold HideObject takes over and the other handlers do
 * nothing from then on. A release before that shrinks the element, and the end of the shrink calls
 * RestoreOriginalHierarchy.
 */
#include "game/mechanics/Detachable.h"

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/PointerEventData.h"

namespace game {

using namespace engine;

void Detachable::Awake() {
  rootCanvas = GetComponentInParent<Canvas>();
  rectTransform = dynamic_cast<RectTransform*>(&transform());
  if (Canvas* canvas = rootCanvas.Get()) {
    topLayerContainer = dynamic_cast<RectTransform*>(canvas->transform().Find(kTopLayerName));
  }
  if (!topLayerContainer) {
    LogWarning(name() + ": the canvas has no direct child \"Top Layer\", so the element is not lifted while held");
  }
}

void Detachable::OnPointerDown(PointerEventData&) {
  if (isHidden) return;
  // Pressed again while shrinking back, it is still on the top layer: its place stays the one
  // it was first taken from.
  RectTransform* topLayer = topLayerContainer.Get();
  if (!topLayer || transform().parent() != topLayer) {
    originalParent = transform().parent();
    originalSiblingIndex = transform().GetSiblingIndex();
  }
  const Vector3 position = transform().position();
  initialDragPosition = Vector2(position.x, position.y);
  // Keeps the world position, so the element does not jump when its parent changes.
  if (topLayer) transform().SetParent(topLayer, true);
  // Ends a shrink still running from the last release, which would work against the new pop.
  Tween::KillAll(transform());
  Tween::Scale(transform(), kPopScale, kPopSeconds).SetEase(Ease::OutQuad);
}

void Detachable::OnDrag(PointerEventData& eventData) {
  if (isHidden) return;
  RectTransform* rect = rectTransform.Get();
  const Canvas* canvas = rootCanvas.Get();
  if (!rect || !canvas) return;
  // The delta is in screen pixels and the anchored position in canvas units: 30 pixels at a scale
  // factor of 1.5 move it by 20.
  rect->SetAnchoredPosition(rect->anchoredPosition() + eventData.delta / canvas->scaleFactor());
  const Vector3 position = transform().position();
  // Exactly the threshold is not enough: 240 across and 180 up make 300, which does not yet hide
  // it at the default.
  if (Vector2::Distance(Vector2(position.x, position.y), initialDragPosition) > hideThreshold) HideObject();
}

void Detachable::HideObject() {
  isHidden = true;
  // Also stops the pop, so an element pulled away within the first 0.25 s flies at the size it had
  // reached.
  Tween::KillAll(transform());
  const RectTransform* target = targetTransform.Get();
  if (!target) {
    LogWarning(name() + ": no targetTransform to fly to; the element stays where it was pulled");
    return;
  }
  Tween::Move(transform(), target->position(), kFlySeconds).SetEase(Ease::InQuad);
}

void Detachable::OnPointerUp(PointerEventData&) {
  if (isHidden) return;
  Tween::KillAll(transform());
  Tween::Scale(transform(), 1.0f, kPopSeconds)
      .SetEase(Ease::InQuad)
      .OnComplete([self = Ref<Detachable>(this)] {
        // The weak reference covers an element destroyed before the shrink ends.
        if (Detachable* element = self.Get()) element->RestoreOriginalHierarchy();
      });
}

void Detachable::RestoreOriginalHierarchy() {
  if (isHidden) return;
  Transform* parent = originalParent.Get();
  if (!parent) return;
  transform().SetParent(parent, true);
  // Comes after SetParent, since the index counts among the children of the current parent.
  transform().SetSiblingIndex(originalSiblingIndex);
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Detachable>("Detachable")
                                               .Base<Behaviour>()
                                               .Field("hideThreshold", &Detachable::hideThreshold)
                                               .Field("targetTransform", &Detachable::targetTransform);
}  // namespace

}  // namespace game
