#pragma once
// DragAndInteract_LockXYZ: the smaller sister of DragAndInteract (not derived from it) for tools
// that slide along chosen axes: the same press, drag frames and release through the object's own
// collider, with per-axis locks, and nothing else: no pause test, no sound, no scale pop, no press
// hook.
//
// Press: the offset between the object and the finger is kept and `isDragging` set. Each drag
// frame: while `isDragging` a free axis takes the finger's position plus the offset and a locked
// axis keeps the object's current coordinate (defaults: y locked, so a tool slides at its own
// height); then the move hook (also when `isDragging` was cleared). Release: the up hook, then,
// with `isGoStart`, the object is put back on `startPosition` at once (in the same frame).
// `startPosition` (world) is recorded when the object starts and never refreshed (a subclass
// that overrides Start calls DragAndInteract_LockXYZ::Start first). Scene fields: isGoStart,
// the two hook flags, layerInteract, lockX, lockY, lockZ.
//
// A hook a subclass does not implement must keep its flag off in the scene; if the flag is on
// anyway the call logs an error naming the object and switches that flag off.
#include "engine/scene/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/physics/ColliderPointerHandler.h"
#include "engine/physics/LayerMask.h"

namespace game {

class DragAndInteract_LockXYZ : public engine::Behaviour, public engine::ColliderPointerHandler {
 public:
  engine::Vector3 offset;        // object position minus the pointer's world position at the press
  bool isDragging = false;       // while set, drag frames move the free axes with the pointer
  bool isGoStart = true;         // back on startPosition at once at the release
  bool isInteractOnMouseUp = false;
  bool isInteractOnMouseMove = false;
  engine::Vector3 startPosition;  // world position when the object started
  engine::LayerMask layerInteract;  // for the subclasses' hit tests; the base never reads it
  bool lockX = false;
  bool lockY = true;
  bool lockZ = false;

  // The pointer in the world at this object's depth.
  engine::Vector3 GetMouseWorldPos() const;

  void Start() override;
  void OnMouseDown() final;
  void OnMouseDrag() final;
  void OnMouseUp() final;

 protected:
  DragAndInteract_LockXYZ() = default;

  virtual void InteractOnMouseUp();
  virtual void InteractOnMouseMove();
};

}  // namespace game
