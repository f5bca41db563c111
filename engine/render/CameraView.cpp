/*
 * Converts between world and screen by way of camera-local space and a -1..1 range across the
 * viewport. Both directions scale by HalfExtentsAt, which keeps them inverse to each other.
 */
#include "engine/render/CameraView.h"

#include <cmath>

namespace engine {

Vector2 CameraView::HalfExtentsAt(float depth) const {
  // Perspective grows with depth: 60 degrees at depth 10 gives 10 * tan(30), about 5.77.
  // Orthographic ignores depth.
  const float halfHeight =
      orthographic ? orthographicSize : depth * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  return Vector2(halfHeight * aspect(), halfHeight);
}

Vector3 CameraView::WorldToScreenPoint(const Vector3& world) const {
  const Vector3 local = Quaternion::Inverse(rotation) * (world - position);
  const Vector2 half = HalfExtentsAt(local.z);
  // A perspective view has no extent at depth 0, so this avoids dividing by zero.
  if (half.x == 0.0f || half.y == 0.0f) return Vector3(0.0f, 0.0f, local.z);
  const float ndcX = local.x / half.x;
  const float ndcY = local.y / half.y;
  return Vector3(pixelRect.x + (ndcX + 1.0f) * 0.5f * pixelRect.width,
                 pixelRect.y + (ndcY + 1.0f) * 0.5f * pixelRect.height, local.z);
}

Vector3 CameraView::ScreenToWorldPoint(const Vector3& screen) const {
  const float ndcX = pixelRect.width > 0.0f ? (screen.x - pixelRect.x) / pixelRect.width * 2.0f - 1.0f : 0.0f;
  const float ndcY = pixelRect.height > 0.0f ? (screen.y - pixelRect.y) / pixelRect.height * 2.0f - 1.0f : 0.0f;
  const Vector2 half = HalfExtentsAt(screen.z);
  return position + rotation * Vector3(ndcX * half.x, ndcY * half.y, screen.z);
}

Ray CameraView::ScreenPointToRay(const Vector2& screen) const {
  const Vector3 start = ScreenToWorldPoint(Vector3(screen.x, screen.y, nearClipPlane));
  // Orthographic rays are parallel; perspective rays fan out from the camera's position.
  const Vector3 direction = orthographic ? rotation * Vector3::forward() : start - position;
  return Ray(start, direction);
}

}  // namespace engine
