/*
 * Casts a ray by trying each collider of the current 3D world in turn, then sorting the hits. The
 * single-hit forms run the full cast and take its first entry, so they agree with the list.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld3D.h"

namespace engine {

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask) {
  std::vector<RaycastHit> hits;
  // Written as a negated comparison so that a NaN distance is refused along with zero and negative
  // ones.
  if (ray.direction == Vector3::zero() || !(maxDistance > 0.0f)) return hits;
  for (Collider* collider : PhysicsWorld3D::Current().colliders()) {
    if (!LayerMask(layerMask).Contains(collider->gameObject().layer())) continue;
    RaycastHit hit;
    // The cap also turns an infinite distance into a finite one.
    if (collider->Raycast(ray, hit, Mathf::Min(maxDistance, kMaxCastDistance))) hits.push_back(hit);
  }
  // Stable: equal distances keep the joining order.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

// On a miss `hit` is left untouched, so callers must check the result before reading it.
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask) {
  const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask);
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask) {
  return Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
}

}  // namespace engine
