#pragma once
// BaseDraggable: the base of the interface items the player drags on a canvas (tools, pegs,
// strings, makeup items). A press pops the item to 1.1 times its size and a release shrinks it
// back (0.3 s each); while dragged the item is lifted onto its canvas (the last child when
// bringToFrontWhileDragging), lets ray casts through to what lies under it, and follows the
// pointer's travel; at the end of the drag it tweens home when returnToOriginalOnDrop.
//
// The home (parent, anchored position) is taken once, at the item's first frame. The item needs
// a RectTransform, a CanvasGroup (added at creation when missing) and an Image, and a Canvas on
// its object or above it: without a canvas a drag is refused. The pointer handlers are public
// so level code can end a drag by hand (CompleteDragCycle of the repair levels); once a drag
// has been ended that way, later drag moves of the same gesture are ignored.
//
// Subclasses override the hooks OnDragStart (drag begin), OnDragUpdate (after each move) and
// OnDragEnd (drag end, before the tween home); overrides of Awake and Start call the base first.
// No member of the family reads the level's pause or stop flag: an open panel keeps touches
// from the items by taking the ray casts itself.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/core/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/mechanics/IDraggable.h"

namespace game {

class BaseDraggable : public engine::Behaviour, public IDraggable {
 public:
  static constexpr float kPressScale = 1.1f;
  static constexpr float kPressSeconds = 0.3f;

  float snapDuration = 0.3f;  // seconds of the tween home (and of subclasses' snap and turn tweens)
  engine::Ease snapEase = engine::Ease::OutBack;
  bool bringToFrontWhileDragging = true;
  bool returnToOriginalOnDrop = true;

  engine::Ref<engine::Canvas> canvas;  // the nearest canvas, taken at creation
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Transform> initialParent;  // taken at the first frame
  engine::Vector2 originalAnchoredPosition;      // taken at the first frame
  int originalSiblingIndex = 0;                  // taken at the first frame and at every drag begin
  bool isDragging = false;

  void Awake() override;
  void Start() override;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

  bool IsDragging() const override { return isDragging; }
  void ReturnToOriginalPosition() override;
  void SetReturnToOriginalOnDrop(bool shouldReturn) { returnToOriginalOnDrop = shouldReturn; }
  bool GetReturnToOriginalOnDrop() const { return returnToOriginalOnDrop; }

 protected:
  // Only its subclasses are items.
  BaseDraggable() = default;

  virtual void OnDragStart() {}
  virtual void OnDragUpdate() {}
  virtual void OnDragEnd() {}

  // The press pop and the release shrink.
  void ScaleTo(float scale);
  // Lets ray casts hit the item again (they pass through it while it is dragged).
  void BlockRaycasts(bool block);
  // Named sounds through QRVSoundManagement; an empty name plays nothing. Without a player the
  // sound is skipped, with one warning per item.
  void PlaySound(const std::string& name);
  void StopSound(const std::string& name);

 private:
  bool warnedNoSoundPlayer_ = false;
};

}  // namespace game
