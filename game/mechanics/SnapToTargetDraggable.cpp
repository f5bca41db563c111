/*
 * Lets a dragged interface item attach itself to a listed target and then refuses further
 * dragging. The pointer handlers pass each event to the base class only while the item is free.
 * Both snap modes meet in StickDuringGesture, which closes the drag before StickToTarget changes
 * the parent and the stuck state, and reopens it if the stick did not happen.
 */
#include "game/mechanics/SnapToTargetDraggable.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/input/InputState.h"

namespace game {

using namespace engine;

void SnapToTargetDraggable::OnPointerDown(PointerEventData& eventData) {
  BaseDraggable::OnPointerDown(eventData);
  PlaySound(soundPickUp);
}

void SnapToTargetDraggable::OnBeginDrag(PointerEventData& eventData) {
  if (IsStuck()) {
    // With pointerDrag cleared, the event no longer names this item as the one being dragged.
    eventData.pointerDrag.Reset();
    return;
  }
  BaseDraggable::OnBeginDrag(eventData);
}

void SnapToTargetDraggable::OnDrag(PointerEventData& eventData) {
  if (!IsStuck()) BaseDraggable::OnDrag(eventData);
}

void SnapToTargetDraggable::OnDragStart() {
  if (!IsStuck()) BaseDraggable::OnDragStart();
}

void SnapToTargetDraggable::OnDragUpdate() {
  if (IsStuck() || snapMode != SnapMode::SnapDuringDrag) return;
  if (RectTransform* target = FindTargetZoneUnderObject()) StickDuringGesture(*target);
}

void SnapToTargetDraggable::OnEndDrag(PointerEventData& eventData) {
  if (IsStuck()) return;
  if (snapMode == SnapMode::SnapOnRelease) {
    RectTransform* target = FindTargetZoneUnderObject();
    // After a stick the base handler is skipped, because StickDuringGesture has already ended the
    // drag. A refused stick falls through to the normal release.
    if (target && StickDuringGesture(*target)) return;
  }
  BaseDraggable::OnEndDrag(eventData);
}

// The drag is closed first, so onStickToTarget listeners find the item no longer dragging and
// blocking ray casts again. IsStuck is read afterwards because an override of StickToTarget may
// decline; both settings are then put back.
bool SnapToTargetDraggable::StickDuringGesture(RectTransform& target) {
  isDragging = false;
  BlockRaycasts(true);
  StickToTarget(target);
  if (IsStuck()) return true;
  isDragging = true;
  BlockRaycasts(false);
  return false;
}

RectTransform* SnapToTargetDraggable::FindTargetZoneUnderObject() const {
  if (validTargets.empty()) return nullptr;
  const Vector3 pointer = Input().mousePosition();
  for (const RaycastResult& hit : EventSystem::Current().RaycastAll(Vector2(pointer.x, pointer.y))) {
    const GameObject* hitObject = hit.gameObject.Get();
    // The dragged item can lie under the pointer itself, so its own hit is passed over.
    if (!hitObject || hitObject == &gameObject()) continue;
    for (const Ref<RectTransform>& listed : validTargets) {
      RectTransform* target = listed.Get();
      if (target && hitObject->transform().IsChildOf(*target)) return target;
    }
  }
  return nullptr;
}

void SnapToTargetDraggable::AddValidTarget(RectTransform* target) {
  if (!target || std::find(validTargets.begin(), validTargets.end(), Ref<RectTransform>(target)) != validTargets.end()) {
    return;
  }
  // New targets go to the end and so rank last; adding one again does not change its rank.
  validTargets.emplace_back(target);
}

void SnapToTargetDraggable::RemoveValidTarget(RectTransform* target) {
  if (!target) return;
  auto it = std::find(validTargets.begin(), validTargets.end(), Ref<RectTransform>(target));
  if (it != validTargets.end()) validTargets.erase(it);
}

void SnapToTargetDraggable::StickToTarget(RectTransform& target) {
  // The state is set before the event, so listeners already see IsStuck and currentTarget.
  currentTarget = &target;
  isStuck = true;
  transform().SetParent(&target, true);
  onStickToTarget.Invoke();
  PlaySound(soundSnap);
}

void SnapToTargetDraggable::Unstick() {
  if (!IsStuck()) return;
  currentTarget.Reset();
  isStuck = false;
  if (Transform* parent = initialParent.Get()) transform().SetParent(parent, false);
  ReturnToOriginalPosition();
}

bool SnapToTargetDraggable::IsStuckTo(const RectTransform* target) const {
  // Without the null test, an item marked stuck with no currentTarget would match a null argument.
  return IsStuck() && target && currentTarget.Get() == target;
}

namespace {
[[maybe_unused]] const bool snapModeNames = [] {
  RegisterEnum<SnapMode>({{"SnapDuringDrag", SnapMode::SnapDuringDrag}, {"SnapOnRelease", SnapMode::SnapOnRelease}});
  return true;
}();
[[maybe_unused]] const auto registration = RegisterType<SnapToTargetDraggable>("SnapToTargetDraggable")
                                               .Base<BaseDraggable>()
                                               .Field("soundPickUp", &SnapToTargetDraggable::soundPickUp)
                                               .Field("soundSnap", &SnapToTargetDraggable::soundSnap)
                                               .Field("snapMode", &SnapToTargetDraggable::snapMode)
                                               .Field("validTargets", &SnapToTargetDraggable::validTargets)
                                               .Field("isStuck", &SnapToTargetDraggable::isStuck)
                                               .Field("onStickToTarget", &SnapToTargetDraggable::onStickToTarget);
}  // namespace

}  // namespace game
