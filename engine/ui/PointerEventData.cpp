/*
 * Finds the camera for a pointer's press or current position through the canvas stored in the
 * matching raycast, giving null once that canvas is gone.
 */
#include "engine/ui/PointerEventData.h"

#include "engine/ui/Canvas.h"

namespace engine {

namespace {
Camera* CameraOf(const RaycastResult& raycast) {
  const Canvas* canvas = raycast.canvas.Get();
  return canvas ? canvas->eventCamera() : nullptr;
}
}  // namespace

Camera* PointerEventData::pressEventCamera() const { return CameraOf(pointerPressRaycast); }
Camera* PointerEventData::enterEventCamera() const { return CameraOf(pointerCurrentRaycast); }

}  // namespace engine
