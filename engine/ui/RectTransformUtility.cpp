/*
 * Maps screen points onto rectangles in stages: a ray through the point, its hit on the
 * rectangle's plane, that hit in local space, then a bounds test. Each stage builds on the one
 * before and passes its failure on, leaving the output argument unwritten.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine::RectTransformUtility {

Ray ScreenPointToRay(const Camera* camera, const Vector2& screenPoint) {
  if (camera) return camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.0f));
  return Ray(Vector3(screenPoint.x, screenPoint.y, -100.0f), Vector3::forward());
}

Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
  if (camera) return Vector2(camera->WorldToScreenPoint(worldPoint));
  return Vector2(worldPoint.x, worldPoint.y);
}

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint, const Camera* camera,
                                        Vector3& worldPoint) {
  const Ray ray = ScreenPointToRay(camera, screenPoint);
  // The normal's sign does not matter, as it appears in both the numerator and the divisor of the
  // distance.
  const Vector3 normal = rect.rotation() * Vector3::back();
  const float facing = Vector3::Dot(ray.direction, normal);
  // A ray almost parallel to the plane would divide by nearly zero.
  if (std::fabs(facing) < 1e-6f) return false;
  const float distance = Vector3::Dot(rect.position() - ray.origin, normal) / facing;
  // Without a camera the ray is a line through the screen point: any plane it crosses counts.
  if (camera && distance < 0.0f) return false;
  worldPoint = ray.GetPoint(distance);
  return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint, const Camera* camera,
                                        Vector2& localPoint) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  localPoint = Vector2(rect.InverseTransformPoint(world));
  return true;
}

// The && matters: local holds no hit when the conversion fails. A hit is tested against rect(),
// which shares its pivot-based space.
bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint, const Camera* camera) {
  Vector2 local;
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().Contains(local);
}

}  // namespace engine::RectTransformUtility
