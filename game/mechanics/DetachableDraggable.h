#pragma once
// DetachableDraggable: an interface item parked in a holder area (a graphic that takes ray
// casts) that comes out once the pointer leaves that area during a drag. Dragged and released
// within the area it tweens home; the moment the pointer is over something else than the area's
// own object, the drag is ended by hand (the item starts its tween home), the item counts as
// detached, onDetach is raised once and OnDetachedAction lets the concrete item take over. A
// detached item takes no more drags until ResetToArea.
//
// At the first frame the item moves into initialArea (when it is not its parent already),
// keeping its offset from the area; the home that the tween goes to is the one taken before
// that move.
#include "engine/ui/SceneEvent.h"
#include "game/mechanics/BaseDraggable.h"

namespace game {

class DetachableDraggable : public BaseDraggable {
 public:
  static constexpr float kDisableSeconds = 0.5f;

  engine::Ref<engine::RectTransform> initialArea;
  engine::SceneEvent<> onDetach;
  engine::Ref<engine::RectTransform> currentArea;  // null once detached
  engine::Vector2 positionInArea;                  // anchored position minus the area's
  bool isDetached = false;

  void Start() override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

  // Whether the pointer is over the area's own object (its children do not count).
  virtual bool IsPointerInsideArea(const engine::RectTransform* area) const;
  // What the concrete item does once it is out.
  virtual void OnDetachedAction() = 0;
  // Takes no more touches and shrinks away in 0.5 s.
  virtual void DisableInteractions();
  // Comes out of the area (once).
  virtual void Detach();
  virtual bool IsDetached() const { return isDetached; }
  // Back into the area, tweening to its place there; only when detached.
  virtual void ResetToArea();

 protected:
  void OnDragUpdate() override;
};

}  // namespace game
