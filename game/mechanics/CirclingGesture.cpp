#include "game/mechanics/CirclingGesture.h"

#include <cmath>

namespace game {

using engine::Vector2;

float CirclingGesture::SweptAngle(const Vector2& centre, const Vector2& from, const Vector2& to) {
  const Vector2 fromDirection = from - centre;
  const Vector2 toDirection = to - centre;
  if (std::sqrt(fromDirection.sqrMagnitude() * toDirection.sqrMagnitude()) < 1e-15f) return 0.0f;
  // atan2 of the cross and dot products: exact for small sweeps too, where an arc cosine is not.
  const float cross = fromDirection.x * toDirection.y - fromDirection.y * toDirection.x;
  return std::atan2(cross, Vector2::Dot(fromDirection, toDirection)) * engine::Mathf::Rad2Deg;
}

float CirclingGesture::Sweep(const Vector2& centre, const Vector2& pointer) {
  const float swept = SweptAngle(centre, lastPointer_, pointer);
  lastPointer_ = pointer;
  return swept;
}

}  // namespace game
