#pragma once
// Physics: ray casts of the small 3D layer (Collider.h). A cast takes a layer mask (default:
// every layer but "Ignore Raycast"), includes triggers, skips disabled colliders and inactive
// objects, and does not hit a box or sphere it starts inside. RaycastAll lists each collider once,
// nearest first (equal distances: earlier-enabled colliders first); Raycast gives the nearest.
#include <vector>

#include "engine/core/Ray.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Physics {
 public:
  static constexpr uint32_t kDefaultRaycastLayers = LayerMask::kDefaultRaycastLayers;
  static constexpr float kMaxCastDistance = 100000.0f;

  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kMaxCastDistance,
                      uint32_t layerMask = kDefaultRaycastLayers);
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance = kMaxCastDistance, uint32_t layerMask = kDefaultRaycastLayers);
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kMaxCastDistance,
                                            uint32_t layerMask = kDefaultRaycastLayers);
};

}  // namespace engine
