#pragma once
// PointerEventData: what the event system tells a handler about one pointer (a finger, or the
// mouse as finger 0). The event system keeps one per finger from its press to its release and
// passes the same object to every event of that gesture. Code may also build one and send it
// itself (ExecuteEvents.h), for example to end a drag by hand.
//
// Positions are pixels of the logical screen, origin bottom-left, y up.
#include "engine/scene/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Camera;

enum class PointerButton { Left, Right, Middle };

class PointerEventData {
 public:
  int pointerId = 0;  // the finger id
  // Touches and the mouse's only button are Left; handlers that follow a gesture ignore others.
  PointerButton button = PointerButton::Left;

  Vector2 position;       // now
  Vector2 delta;          // since the previous event of this pointer
  Vector2 pressPosition;  // where the press began

  RaycastResult pointerCurrentRaycast;  // the front-most graphic under `position`
  RaycastResult pointerPressRaycast;    // the front-most graphic under the press

  Ref<GameObject> rawPointerPress;  // the object under the press
  Ref<GameObject> pointerPress;     // the object that took the press: its down handler (else click)
  Ref<GameObject> pointerDrag;      // the object that receives the drag; cleared to cancel it

  bool eligibleForClick = false;  // released over pointerPress, the release is a click
  bool dragging = false;          // BeginDrag was sent and not cancelled
  bool useDragThreshold = true;   // false: the drag begins on the first move

  // The camera of the canvas under the press (or under the pointer now); null on an overlay
  // canvas. Give it to RectTransformUtility to convert `position` into a rectangle's space.
  Camera* pressEventCamera() const;
  Camera* enterEventCamera() const;
};

}  // namespace engine
