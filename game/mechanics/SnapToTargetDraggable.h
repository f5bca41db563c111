#pragma once
// SnapToTargetDraggable: an interface item that sticks to one of its target zones. The search
// looks only at what lies under the pointer (a UI ray cast at the input system's pointer
// position, front-most hit first): a hit on a listed target, or on anything below one in the
// hierarchy, picks that target; for one hit under several targets the earlier listed wins. It
// runs after every drag move (SnapDuringDrag) or once at the drag's end (SnapOnRelease).
//
// Sticking parents the item under the target where it is (it does not move), raises
// onStickToTarget once and plays soundSnap. A stuck item still pops and plays soundPickUp when
// pressed but cannot be dragged again until Unstick. Subclasses that add to the stick override
// StickToTarget and call the base first; an override that refuses (does not call the base)
// leaves the gesture as it was: the drag goes on, or at release the item goes home.
#include <string>
#include <vector>

#include "engine/ui/SceneEvent.h"
#include "game/mechanics/BaseDraggable.h"

namespace game {

enum class SnapMode { SnapDuringDrag = 0, SnapOnRelease = 1 };

class SnapToTargetDraggable : public BaseDraggable {
 public:
  std::string soundPickUp;  // empty: no sound
  std::string soundSnap;    // empty: no sound
  SnapMode snapMode = SnapMode::SnapDuringDrag;
  std::vector<engine::Ref<engine::RectTransform>> validTargets;  // in priority order
  bool isStuck = false;
  engine::SceneEvent<> onStickToTarget;
  engine::Ref<engine::RectTransform> currentTarget;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

  // The listed target under the pointer, or null.
  virtual engine::RectTransform* FindTargetZoneUnderObject() const;
  // Ignores null and a target already listed.
  virtual void AddValidTarget(engine::RectTransform* target);
  // Removes the first entry equal to `target`; ignores null.
  virtual void RemoveValidTarget(engine::RectTransform* target);
  virtual void StickToTarget(engine::RectTransform& target);
  // Back under the first parent and home; only when stuck.
  virtual void Unstick();
  virtual bool IsStuckTo(const engine::RectTransform* target) const;
  virtual bool IsStuck() const { return isStuck; }

 protected:
  void OnDragStart() override;
  void OnDragUpdate() override;

 private:
  // Ends the gesture on the target; false (gesture unchanged) when the stick was refused.
  bool StickDuringGesture(engine::RectTransform& target);
};

}  // namespace game
