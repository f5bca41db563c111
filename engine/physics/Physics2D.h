#pragma once
// Physics2D: the 2D world's settings and queries, as the game's scripts call them.
//
// Every query sees the scene as it is at the call (moved transforms, changed colliders), takes a
// layer mask (default: every layer but "Ignore Raycast"), includes triggers and skips disabled
// colliders and inactive objects. The collision matrix does not apply to queries.
//
// Order. The All forms of the overlap queries list each collider once, by the z of its
// transform (lower first), then by the order in which the colliders first entered the world
// (for a loaded scene, file order); the single forms return the first of that list. Casts list
// each collider once, nearest first (ties as above); the single forms return the nearest. A
// cast that starts inside a collider hits it at distance 0 with the normal against the cast.
// Edges have no inside: point queries never hit them, casts and circles do.
//
// The pointers in the results are valid during the current call; keep a Ref to hold one.
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

class Physics2D {
 public:
  static constexpr uint32_t kDefaultRaycastLayers = LayerMask::kDefaultRaycastLayers;
  static constexpr uint32_t kAllLayers = LayerMask::kEverything;
  // Casts longer than this are cut to it (world units).
  static constexpr float kMaxCastDistance = 100000.0f;

  static Vector2 gravity();
  static void SetGravity(Vector2 gravity);
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);

  static Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = kDefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, uint32_t layerMask = kDefaultRaycastLayers);
  // A radius of 0 or less tests the centre point.
  static Collider2D* OverlapCircle(Vector2 center, float radius, uint32_t layerMask = kDefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                   uint32_t layerMask = kDefaultRaycastLayers);
  // A box of `size` around `center`, turned by `angle` degrees; a size of 0 or less finds nothing.
  static Collider2D* OverlapBox(Vector2 center, Vector2 size, float angle, uint32_t layerMask = kDefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                                uint32_t layerMask = kDefaultRaycastLayers);

  // From origin along direction (need not be unit length; zero finds only a start inside) for
  // at most `distance`.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kMaxCastDistance,
                              uint32_t layerMask = kDefaultRaycastLayers);
  static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kMaxCastDistance,
                                              uint32_t layerMask = kDefaultRaycastLayers);
  // The segment from start to end.
  static RaycastHit2D Linecast(Vector2 start, Vector2 end, uint32_t layerMask = kDefaultRaycastLayers);
  static std::vector<RaycastHit2D> LinecastAll(Vector2 start, Vector2 end, uint32_t layerMask = kDefaultRaycastLayers);
};

}  // namespace engine
