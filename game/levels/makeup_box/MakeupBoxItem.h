#pragma once
// MakeupBoxItem: a makeup item of the makeup box level, a snap-to-target item that pops in when
// the box opens, straightens while it is held and tilts by a random whole angle from -30 to 29
// degrees when it is let go; while dragged it stays inside its bounds. Once it sticks it takes
// no more touches and settles on its place's centre, upright (all over snapDuration).
//
// The bounds are dragBoundsContainer's rectangle, or else the item's parent's (the canvas during
// a drag), less the item's own half size and boundsPadding; they are compared with the item's
// anchored position, which matches the screen when the container's pivot is its centre and the
// item is anchored there (as on the canvas).
//
// In SnapDuringDrag the item sticks while the finger is down and the release tilt that follows
// wins over the stick's upright turn, so it ends tilted; in SnapOnRelease the stick comes after
// the release and the item ends upright.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/mechanics/SnapToTargetDraggable.h"

namespace game {

class MakeupBoxItem : public SnapToTargetDraggable {
 public:
  static constexpr int kTiltMin = -30;
  static constexpr int kTiltEnd = 30;  // exclusive

  engine::Ref<engine::RectTransform> dragBoundsContainer;  // none: the item's parent
  bool enableDragBounds = true;
  engine::Vector2 boundsPadding;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void StickToTarget(engine::RectTransform& target) override;

  // Pops in from nothing to full size.
  void ShowItem();
  void ClampToBounds();

 protected:
  void OnDragUpdate() override;

 private:
  void TurnTo(float degrees);
};

}  // namespace game
