/*
 * Moves a canvas item with the pointer and calls OnDragStart, OnDragUpdate and OnDragEnd along the
 * way. Awake collects the components that the handlers rely on, and Start records the home parent,
 * position and index. A drag moves the item directly under the canvas with its raycasts off; the
 * end of the drag turns them on again, calls the hook and, if returnToOriginalOnDrop is set, sends
 * the item home.
 */
#include "game/mechanics/BaseDraggable.h"

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "game/framework/QRVSoundManagement.h"

namespace game {

using namespace engine;

void BaseDraggable::Awake() {
  canvas = GetComponentInParent<Canvas>();
  rectTransform = dynamic_cast<RectTransform*>(&transform());
  image = GetComponent<Image>();
  CanvasGroup* group = GetComponent<CanvasGroup>();
  // A group is added where the item has none, because BlockRaycasts works through it and would
  // otherwise do nothing.
  canvasGroup = group ? group : gameObject().AddComponent<CanvasGroup>();
  if (!rectTransform) LogError(name() + ": a draggable item needs a RectTransform; give it \"rectTransform\" in the scene");
  if (!canvas) LogWarning(name() + ": no Canvas on the item or above it, so it cannot be dragged");
  if (!image) LogWarning(name() + ": a draggable item has no Image, so nothing takes its touches");
}

void BaseDraggable::Start() {
  initialParent = transform().parent();
  if (RectTransform* rect = rectTransform.Get()) originalAnchoredPosition = rect->anchoredPosition();
  originalSiblingIndex = transform().GetSiblingIndex();
}

void BaseDraggable::ScaleTo(float scale) { Tween::Scale(transform(), scale, kPressSeconds); }

void BaseDraggable::BlockRaycasts(bool block) {
  if (CanvasGroup* group = canvasGroup.Get()) group->blocksRaycasts = block;
}

void BaseDraggable::OnPointerDown(PointerEventData&) { ScaleTo(kPressScale); }

void BaseDraggable::OnPointerUp(PointerEventData&) { ScaleTo(1.0f); }

void BaseDraggable::OnBeginDrag(PointerEventData& eventData) {
  Canvas* onCanvas = canvas.Get();
  if (!onCanvas) {
    // Without a canvas the drag is refused by clearing the event's drag target, before any state
    // of the item has changed.
    eventData.pointerDrag.Reset();
    return;
  }
  isDragging = true;
  // With its own raycasts off, the item does not hide what lies under the pointer, such as a drop
  // target.
  BlockRaycasts(false);
  // Read afresh for each drag and before SetParent, after which the index would count among the
  // canvas's children.
  originalSiblingIndex = transform().GetSiblingIndex();
  transform().SetParent(&onCanvas->transform(), true);
  if (bringToFrontWhileDragging) transform().SetAsLastSibling();
  // Cuts a press pop short, so a quick drag travels at the size the pop had reached.
  Tween::KillAll(transform());
  // Called after KillAll, so a tween that the hook starts on this transform is not cut off with
  // the old ones.
  OnDragStart();
}

void BaseDraggable::OnDrag(PointerEventData& eventData) {
  // A drag that level code ended by hand gets no more moves from the finger still down.
  if (!isDragging) return;
  RectTransform* rect = rectTransform.Get();
  Canvas* onCanvas = canvas.Get();
  if (!rect || !onCanvas) return;
  // The pointer moves in screen pixels and the anchored position in canvas units: at a scaleFactor
  // of 2, a move of 10 pixels shifts the item by 5 units.
  rect->SetAnchoredPosition(rect->anchoredPosition() + eventData.delta / onCanvas->scaleFactor());
  OnDragUpdate();
}

void BaseDraggable::OnEndDrag(PointerEventData&) {
  isDragging = false;
  BlockRaycasts(true);
  // The hook runs before returnToOriginalOnDrop is read, so code in it can still decide whether
  // this drop sends the item home.
  OnDragEnd();
  if (returnToOriginalOnDrop) ReturnToOriginalPosition();
}

void BaseDraggable::ReturnToOriginalPosition() {
  // The parent comes first, because the sibling index and the anchored position both count
  // relative to it. If the parent is gone, the item stays under its present one and the remaining
  // steps still run.
  if (Transform* parent = initialParent.Get()) transform().SetParent(parent, true);
  transform().SetSiblingIndex(originalSiblingIndex);
  if (RectTransform* rect = rectTransform.Get()) {
    Tween::AnchorPos(*rect, originalAnchoredPosition, snapDuration).SetEase(snapEase);
  }
}

void BaseDraggable::PlaySound(const std::string& soundName) {
  // An empty name means no sound. It returns before the player is looked up, so it cannot use up
  // the single warning below.
  if (soundName.empty()) return;
  if (QRVSoundManagement* player = QRVSoundManagement::instance()) {
    player->Play(soundName);
  } else if (!warnedNoSoundPlayer_) {
    // Set once and not cleared here, so an item that plays sounds often logs the missing player a
    // single time.
    warnedNoSoundPlayer_ = true;
    LogWarning(name() + ": no QRVSoundManagement is loaded, so the sound \"" + soundName +
               "\" and this item's other sounds are skipped");
  }
}

void BaseDraggable::StopSound(const std::string& soundName) {
  if (soundName.empty()) return;
  if (QRVSoundManagement* player = QRVSoundManagement::instance()) player->Stop(soundName);
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<BaseDraggable>("BaseDraggable")
                                               .Base<Behaviour>()
                                               .Field("snapDuration", &BaseDraggable::snapDuration)
                                               .Field("snapEase", &BaseDraggable::snapEase)
                                               .Field("bringToFrontWhileDragging", &BaseDraggable::bringToFrontWhileDragging)
                                               .Field("returnToOriginalOnDrop", &BaseDraggable::returnToOriginalOnDrop);
}  // namespace

}  // namespace game
