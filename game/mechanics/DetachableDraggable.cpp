/*
 * A draggable that belongs to an area and comes loose once the pointer leaves it. While attached,
 * each drag move tests the pointer against the area; a release inside sends the item home, and
 * leaving ends the drag by hand and then calls Detach. From then on the drag handlers refuse the
 * item until ResetToArea puts it back. currentArea is set while the item is attached and cleared
 * by Detach.
 */
#include "game/mechanics/DetachableDraggable.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/input/InputState.h"

namespace game {

using namespace engine;

void DetachableDraggable::Start() {
  BaseDraggable::Start();
  RectTransform* area = initialArea.Get();
  RectTransform* rect = rectTransform.Get();
  if (!area || !rect) return;
  currentArea = area;
  // The offset from the area: an item at (130, 20) and an area at (100, 50) give (30, -30).
  // ResetToArea tweens back to it.
  positionInArea = rect->anchoredPosition() - area->anchoredPosition();
  if (transform().parent() != area) {
    transform().SetParent(area, false);
    // Reparenting without keeping the world position leaves the local values alone, so the offset
    // has to be written afterwards.
    rect->SetAnchoredPosition(positionInArea);
  }
}

void DetachableDraggable::OnBeginDrag(PointerEventData& eventData) {
  if (IsDetached()) {
    // Takes the item out of the gesture as its drag target.
    eventData.pointerDrag.Reset();
    return;
  }
  BaseDraggable::OnBeginDrag(eventData);
}

void DetachableDraggable::OnDrag(PointerEventData& eventData) {
  if (!IsDetached()) BaseDraggable::OnDrag(eventData);
}

void DetachableDraggable::OnDragUpdate() {
  if (IsDetached() || !currentArea || IsPointerInsideArea(currentArea.Get())) return;
  isDragging = false;
  EventSystem& events = EventSystem::Current();
  events.SetSelectedGameObject(nullptr);
  PointerEventData fresh;
  const Vector3 pointer = Input().mousePosition();
  fresh.position = Vector2(pointer.x, pointer.y);
  fresh.pressPosition = fresh.position;
  // Runs OnEndDrag on this object while it is still attached, so ray casts are switched back on
  // and the subclass hook is called. After Detach, OnEndDrag would return at its first line and
  // skip both.
  ExecuteEvents::Execute(&gameObject(), fresh, ExecuteEvents::endDragHandler);
  Detach();
}

bool DetachableDraggable::IsPointerInsideArea(const RectTransform* area) const {
  if (!area) return false;
  const Vector3 pointer = Input().mousePosition();
  for (const RaycastResult& hit : EventSystem::Current().RaycastAll(Vector2(pointer.x, pointer.y))) {
    // Any hit in the list counts, not just the front one, but it must be the area's own object; a
    // hit on a child of the area alone does not count.
    if (hit.gameObject.Get() == &area->gameObject()) return true;
  }
  return false;
}

void DetachableDraggable::OnEndDrag(PointerEventData&) {
  // The gesture's own end of drag, arriving after a detach, stops here, so OnDragEnd is not called
  // a second time.
  if (IsDetached()) return;
  isDragging = false;
  BlockRaycasts(true);
  // Replaces the base handler: the way home depends on currentArea and not on
  // returnToOriginalOnDrop.
  if (currentArea) ReturnToOriginalPosition();
  OnDragEnd();
}

void DetachableDraggable::DisableInteractions() {
  if (CanvasGroup* group = canvasGroup.Get()) {
    group->blocksRaycasts = false;
    group->interactable = false;
  }
  Tween::Scale(transform(), 0.0f, kDisableSeconds);
}

void DetachableDraggable::Detach() {
  if (IsDetached()) return;
  currentArea.Reset();
  // The state is changed before the event, so listeners already see the item detached and a nested
  // Detach does nothing.
  isDetached = true;
  onDetach.Invoke();
  OnDetachedAction();
}

void DetachableDraggable::ResetToArea() {
  if (!IsDetached()) return;
  isDetached = false;
  currentArea = initialArea;
  RectTransform* area = initialArea.Get();
  // Without an initial area the item counts as attached again but is not moved.
  if (!area) return;
  transform().SetParent(area, false);
  if (RectTransform* rect = rectTransform.Get()) Tween::AnchorPos(*rect, positionInArea, snapDuration).SetEase(snapEase);
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<DetachableDraggable>("DetachableDraggable")
                                               .Base<BaseDraggable>()
                                               .Field("initialArea", &DetachableDraggable::initialArea)
                                               .Field("onDetach", &DetachableDraggable::onDetach)
                                               .Method("DisableInteractions", &DetachableDraggable::DisableInteractions)
                                               .Method("Detach", &DetachableDraggable::Detach)
                                               .Method("ResetToArea", &DetachableDraggable::ResetToArea);
}  // namespace

}  // namespace game
