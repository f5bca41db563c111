#pragma once
// Conversions between screen points (pixels of the logical screen, origin bottom-left) and
// rectangles. `camera` is the camera the rectangle's canvas is seen through: null for an
// overlay canvas, whose world space is screen pixels. PointerEventData::pressEventCamera()
// and Canvas::eventCamera() give the right one.
#include "engine/core/Math.h"
#include "engine/core/Ray.h"

namespace engine {

class Camera;
class RectTransform;

namespace RectTransformUtility {

// The ray through a screen point: the camera's, or (no camera) one along +z through (x, y).
Ray ScreenPointToRay(const Camera* camera, const Vector2& screenPoint);
Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);

// Where the screen point's ray meets the rectangle's plane; false when it misses the plane
// (parallel to it, or behind the camera).
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint, const Camera* camera,
                                        Vector3& worldPoint);
// The same point in the rectangle's local space (its pivot is the origin).
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint, const Camera* camera,
                                        Vector2& localPoint);
// Whether the screen point lies on the rectangle (its left and bottom edges included).
bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint, const Camera* camera);

}  // namespace RectTransformUtility

}  // namespace engine
