#pragma once
// QRVInnerScrollRect: a scroll view nested in another (a vertical list in each page of a
// horizontal pager). A drag that starts on it is judged on its first step, from the press to the
// pointer: a move along the outer view's axis (|dx| > |dy| for a horizontal outer view, else
// |dy| >= |dx|) goes to the outer view, any other to this one; a move at exactly 45 degrees
// stays with a view that is not horizontal. The outer view is the nearest ancestor scroll view,
// found on the first frame; without one this is a plain scroll view. Only the primary button
// drags.
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"

namespace game {

class QRVInnerScrollRect : public engine::ScrollRect {
 public:
  engine::Ref<engine::ScrollRect> outerScroll;
  bool sendToOuter = false;   // this drag belongs to the outer view
  bool enteringDrag = false;  // the drag began and has not taken its first step yet

  void Start() override;
  void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
};

}  // namespace game
