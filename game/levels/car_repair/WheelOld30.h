#pragma once
// WheelOld30: the old wheel of the car repair level, parked in its wheel well (the holder area)
// and pulled out by dragging it out of the well, at any time. Once out it stops following the
// finger, moves under targetParent (the canvas when unset) where it is, flies to targetPosition's
// anchored position ((0, 0) when unset) in 1 s (OutBack), then takes no more touches and shrinks
// away in 0.5 s.
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/mechanics/DetachableDraggable.h"

namespace game {

class WheelOld30 : public DetachableDraggable {
 public:
  static constexpr float kFlySeconds = 1.0f;

  engine::Ref<engine::RectTransform> targetPosition;
  engine::Ref<engine::RectTransform> targetParent;

  void OnDetachedAction() override;
};

}  // namespace game
