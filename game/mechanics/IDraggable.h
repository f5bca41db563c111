#pragma once
// IDraggable: what the interface items of the repair and makeup-box levels share: the UI event
// system's press, release and drag handlers, whether the item is being dragged, and a way back
// to where it started. BaseDraggable implements it; HintAnimator asks it whether to keep quiet.
#include "engine/ui/EventInterfaces.h"

namespace game {

class IDraggable : public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
 public:
  // True between a drag's begin and its end.
  virtual bool IsDragging() const = 0;
  // Puts the item back under the parent and at the place it had when the scene started.
  virtual void ReturnToOriginalPosition() = 0;

 protected:
  ~IDraggable() = default;
};

}  // namespace game
