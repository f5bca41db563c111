#pragma once
// Drag2DMobile: a one-finger sideways pan of the object it sits on (usually the main camera),
// clamped to [minX, maxX] of its world x. It follows the first touch of the touch list (on the
// desktop the mouse is that touch, docs/input-script.md):
//
// | first touch | what happens |
// |---|---|
// | Began | the finger's world point is kept; a gesture starts |
// | Moved, in a gesture | x += (kept point - finger's world point).x * dragSpeed, clamped; the point is kept anew |
// | Stationary | nothing |
// | Ended, Canceled | the gesture ends |
//
// So the object moves against the finger: a camera on it makes the picture follow the finger.
// Nothing happens while the level is paused or its task is done (GameStateChecker's isPause or
// timeStop), while no finger is down, or while `canDraggable` is off; then a gesture under way
// keeps its `isDragging`, and the next Began starts it afresh. A carried puzzle piece turns
// `canDraggable` off, so one finger never moves a piece and the picture at once.
#include "engine/scene/Behaviour.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace game {

class Drag2DMobile : public engine::Behaviour {
 public:
  float dragSpeed = 0.1f;  // object travel per world unit of finger travel
  float minX = -10.0f;
  float maxX = 10.0f;
  engine::Vector3 lastTouchPosition;  // the finger's world point at the last processed touch
  bool isDragging = false;            // a gesture is under way
  bool canDraggable = true;           // the pan is allowed

  // The main camera's world point of a screen point, at the camera's near clip plane. Without a
  // main camera: the object's own position (logged), so nothing moves.
  engine::Vector3 GetTouchWorldPosition(engine::Vector2 screenPoint) const;

  void Update() override;
};

}  // namespace game
