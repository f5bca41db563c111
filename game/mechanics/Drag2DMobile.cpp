/*
 * Turns the first finger's sideways travel into movement along the object's world x. Began stores
 * a world point, and each Moved step measures from that point and then replaces it. Both points go
 * through GetTouchWorldPosition, so they lie at the same camera depth and can be subtracted.
 */
#include "game/mechanics/Drag2DMobile.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/runtime/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/scene/TypeRegistry.h"
#include "game/shell/GameStateChecker.h"
#include "engine/input/InputState.h"
#include "engine/input/Touch.h"

namespace game {

using namespace engine;

Vector3 Drag2DMobile::GetTouchWorldPosition(Vector2 screenPoint) const {
  const Camera* camera = Camera::main();
  if (!camera) {
    LogError(name() + ": no camera tagged \"MainCamera\" to turn the finger into the world");
    return transform().position();
  }
  return camera->ScreenToWorldPoint(Vector3(screenPoint.x, screenPoint.y, camera->nearClipPlane));
}

void Drag2DMobile::Update() {
  // In a scene without a GameStateChecker nothing holds the pan back here.
  if (const GameStateChecker* keeper = GameStateChecker::Instance(); keeper && (keeper->isPause || keeper->timeStop)) {
    return;
  }
  if (Input().touchCount() == 0 || !canDraggable) return;
  const Touch touch = Input().GetTouch(0);
  switch (touch.phase) {
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      isDragging = false;
      break;
    case TouchPhase::Began:
      lastTouchPosition = GetTouchWorldPosition(touch.position);
      isDragging = true;
      break;
    case TouchPhase::Moved:
      if (isDragging) {
        const Vector3 finger = GetTouchWorldPosition(touch.position);
        Vector3 at = transform().position();
        // With the default speed, a finger going from world x 2 to 5 gives (2 - 5) * 0.1 = -0.3,
        // so an object at x 1 moves to 0.7.
        at.x = Mathf::Clamp(at.x + (lastTouchPosition.x - finger.x) * dragSpeed, minX, maxX);
        transform().SetPosition(at);
        // Kept even when the clamp held the object at a limit, so turning the finger round moves
        // it at once, without first using up the overshoot.
        lastTouchPosition = finger;
      }
      break;
    case TouchPhase::Stationary:
      break;
  }
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Drag2DMobile>("Drag2DMobile")
                                               .Base<Behaviour>()
                                               .Field("dragSpeed", &Drag2DMobile::dragSpeed)
                                               .Field("minX", &Drag2DMobile::minX)
                                               .Field("maxX", &Drag2DMobile::maxX)
                                               .Field("canDraggable", &Drag2DMobile::canDraggable);
}  // namespace

}  // namespace game
