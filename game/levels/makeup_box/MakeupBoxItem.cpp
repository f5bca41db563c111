/*
 * Adds a makeup item's looks to the snap-to-target drag: the pop-in, the turns and the bounds.
 * Each pointer, drag and stick override runs the SnapToTargetDraggable step first and its own part
 * after it, so the clamp and the turns act on what the base step left. Turns go through TurnTo
 * and, like the pop-in and the settling, last snapDuration.
 */
#include "game/levels/makeup_box/MakeupBoxItem.h"

#include "engine/scene/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/core/RandomSource.h"

namespace game {

using namespace engine;

// The scale is zeroed before the object is activated, so the item is not visible at its old size
// before the tween starts.
void MakeupBoxItem::ShowItem() {
  transform().SetLocalScale(Vector3::zero());
  gameObject().SetActive(true);
  Tween::Scale(transform(), 1.0f, snapDuration);
}

void MakeupBoxItem::TurnTo(float degrees) {
  Tween::LocalRotate(transform(), Vector3(0.0f, 0.0f, degrees), snapDuration);
}

void MakeupBoxItem::OnPointerDown(PointerEventData& eventData) {
  SnapToTargetDraggable::OnPointerDown(eventData);
  TurnTo(0.0f);
}

void MakeupBoxItem::OnBeginDrag(PointerEventData& eventData) {
  SnapToTargetDraggable::OnBeginDrag(eventData);
  TurnTo(0.0f);
}

void MakeupBoxItem::OnDragUpdate() {
  SnapToTargetDraggable::OnDragUpdate();
  if (enableDragBounds) ClampToBounds();
}

// Does nothing without a container or a rect. With a container from -500 to 500, an item 100 wide
// and a padding of 10, x is kept from -500 + 50 + 10 = -440 to 440.
void MakeupBoxItem::ClampToBounds() {
  RectTransform* container = dragBoundsContainer.Get();
  if (!container) container = dynamic_cast<RectTransform*>(transform().parent());
  RectTransform* rect = rectTransform.Get();
  if (!container || !rect) return;
  const Rect bounds = container->rect();
  const Rect own = rect->rect();
  const Vector2 low(bounds.xMin() + own.width / 2 + boundsPadding.x, bounds.yMin() + own.height / 2 + boundsPadding.y);
  const Vector2 high(bounds.xMax() - own.width / 2 - boundsPadding.x, bounds.yMax() - own.height / 2 - boundsPadding.y);
  Vector2 position = rect->anchoredPosition();
  if (position.x < low.x) position.x = low.x;
  else if (position.x > high.x) position.x = high.x;
  if (position.y < low.y) position.y = low.y;
  else if (position.y > high.y) position.y = high.y;
  rect->SetAnchoredPosition(position);
}

void MakeupBoxItem::OnPointerUp(PointerEventData& eventData) {
  SnapToTargetDraggable::OnPointerUp(eventData);
  TurnTo(static_cast<float>(Random().Range(kTiltMin, kTiltEnd)));
}

// Anchored zero is the item's anchor point in the parent it has at that moment, so the settling
// tween is started after the base step.
void MakeupBoxItem::StickToTarget(RectTransform& target) {
  SnapToTargetDraggable::StickToTarget(target);
  if (Image* own = image.Get()) own->raycastTarget = false;
  if (RectTransform* rect = rectTransform.Get()) Tween::AnchorPos(*rect, Vector2::zero(), snapDuration);
  TurnTo(0.0f);
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<MakeupBoxItem>("MakeupBoxItem")
                                               .Base<SnapToTargetDraggable>()
                                               .Field("dragBoundsContainer", &MakeupBoxItem::dragBoundsContainer)
                                               .Field("enableDragBounds", &MakeupBoxItem::enableDragBounds)
                                               .Field("boundsPadding", &MakeupBoxItem::boundsPadding)
                                               .Method("ShowItem", &MakeupBoxItem::ShowItem)
                                               .Method("ClampToBounds", &MakeupBoxItem::ClampToBounds);
}  // namespace

}  // namespace game
