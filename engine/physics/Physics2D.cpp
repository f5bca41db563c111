/*
 * Answers point, shape and ray queries against the Box2D world in two stages: Box2D supplies
 * candidate fixtures, then these helpers filter by layer, reduce fixtures to colliders and sort
 * the result. Overlap queries end in one shared helper, and casts and linecasts in another, which
 * itself begins with an overlap query at the start point. That first query also brings the world
 * up to date with the scene, so it must run before the ray is cast.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/scene/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

namespace {
b2Vec2 ToBox2D(const Vector2& v) { return {v.x, v.y}; }

bool InMask(Collider2D& collider, uint32_t layerMask) { return LayerMask(layerMask).Contains(collider.gameObject().layer()); }

// Pending scene changes reach Box2D in `Sync`; a query on the unsynced world could see old poses
// or shapes.
PhysicsWorld2D& SyncedWorld() {
  PhysicsWorld2D& world = PhysicsWorld2D::Current();
  world.Sync();
  return world;
}

// The colliders with a fixture whose box meets `box` and that `test` accepts, in query order.
template <class Test>
std::vector<Collider2D*> Overlapping(const b2AABB& box, uint32_t layerMask, Test&& test) {
  // Only gathers fixtures; returning true keeps the query going. Layer and shape tests run
  // afterwards, outside the Box2D callback.
  struct Collect : b2QueryCallback {
    std::vector<b2Fixture*> fixtures;
    bool ReportFixture(b2Fixture* fixture) override {
      fixtures.push_back(fixture);
      return true;
    }
  } collect;
  SyncedWorld().world().QueryAABB(&collect, box);
  std::vector<Collider2D*> found;
  for (b2Fixture* fixture : collect.fixtures) {
    Collider2D& collider = PhysicsWorld2D::ColliderOf(*fixture);
    // A collider may own several fixtures, and is skipped only once it has been accepted. If its
    // first fixture fails the test and its second passes, it is still found, and listed once.
    if (!InMask(collider, layerMask) || std::find(found.begin(), found.end(), &collider) != found.end()) continue;
    if (test(*fixture)) found.push_back(&collider);
  }
  // Box2D reports fixtures in the order of its internal tree, which means nothing to callers, so
  // the order is set here.
  std::sort(found.begin(), found.end(),
            [](const Collider2D* a, const Collider2D* b) { return PhysicsWorld2D::QueryOrder(*a, *b); });
  return found;
}

// The shape must already be in world coordinates, because it is tested with an identity transform;
// callers put the centre and angle into the shape itself.
std::vector<Collider2D*> OverlapShape(const b2Shape& shape, uint32_t layerMask) {
  b2AABB box;
  const b2Transform identity(b2Vec2(0.0f, 0.0f), b2Rot(0.0f));
  shape.ComputeAABB(&box, identity, 0);
  return Overlapping(box, layerMask, [&](b2Fixture& fixture) {
    // A chain shape has one child per segment, so testing child 0 alone would miss the rest.
    for (int32 child = 0; child < fixture.GetShape()->GetChildCount(); ++child) {
      if (b2TestOverlap(&shape, 0, fixture.GetShape(), child, identity, fixture.GetBody()->GetTransform())) return true;
    }
    return false;
  });
}

Collider2D* First(const std::vector<Collider2D*>& found) { return found.empty() ? nullptr : found.front(); }

std::vector<RaycastHit2D> Cast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
  std::vector<RaycastHit2D> hits;
  const Vector2 unit = direction.normalized();
  // Infinity becomes the maximum length; NaN and negative values become 0, which leaves only the
  // test at the start point.
  distance = std::isfinite(distance) ? Mathf::Clamp(distance, 0.0f, Physics2D::kMaxCastDistance)
                                     : (distance > 0.0f ? Physics2D::kMaxCastDistance : 0.0f);
  // A cast that starts inside a collider hits it where it starts.
  const b2Vec2 start = ToBox2D(origin);
  const b2AABB here{start, start};
  for (Collider2D* collider :
       Overlapping(here, layerMask, [&](b2Fixture& fixture) { return fixture.TestPoint(start); })) {
    hits.push_back(RaycastHit2D{collider, origin, -unit, 0.0f, 0.0f});
  }
  // Box2D asserts on a ray of zero length, so such a cast stops at the colliders found at its
  // start.
  if (distance > 0.0f && unit != Vector2::zero()) {
    struct Collect : b2RayCastCallback {
      uint32_t mask = 0;
      std::unordered_map<Collider2D*, RaycastHit2D> nearest;
      float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D& collider = PhysicsWorld2D::ColliderOf(*fixture);
        // Returning -1 tells Box2D to ignore this fixture and carry on.
        if (!InMask(collider, mask)) return -1.0f;
        auto [it, added] = nearest.try_emplace(&collider);
        // Fixtures arrive in no set order, so the smallest fraction per collider wins: 0.6
        // followed by 0.3 keeps 0.3.
        if (added || fraction < it->second.fraction) {
          it->second = RaycastHit2D{&collider, {point.x, point.y}, {normal.x, normal.y}, 0.0f, fraction};
        }
        // Returning 1 leaves the ray at full length. Returning `fraction` would clip it there and
        // lose the colliders behind.
        return 1.0f;
      }
    } collect;
    collect.mask = layerMask;
    // No second sync is needed, since the overlap query above has just done it.
    PhysicsWorld2D::Current().world().RayCast(&collect, start, ToBox2D(origin + unit * distance));
    for (auto& [collider, hit] : collect.nearest) {
      // A collider hit at the start can be reported again through another of its fixtures; its
      // entry at distance 0 stands.
      if (std::any_of(hits.begin(), hits.end(), [&](const RaycastHit2D& h) { return h.collider == collider; })) continue;
      hit.distance = hit.fraction * distance;
      hits.push_back(hit);
    }
  }
  std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return PhysicsWorld2D::QueryOrder(*a.collider, *b.collider);
  });
  // The guard avoids 0 / 0 when the cast has no length.
  for (RaycastHit2D& hit : hits) hit.fraction = distance > 0.0f ? hit.distance / distance : 0.0f;
  return hits;
}

RaycastHit2D Nearest(const std::vector<RaycastHit2D>& hits) { return hits.empty() ? RaycastHit2D{} : hits.front(); }
}  // namespace

Vector2 Physics2D::gravity() { return PhysicsWorld2D::Current().settings().gravity; }
void Physics2D::SetGravity(Vector2 gravity) { PhysicsWorld2D::Current().settings().gravity = gravity; }

// The matrix must change before the refilter, which applies the new rule to what is already in the
// world.
void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  PhysicsWorld2D& world = PhysicsWorld2D::Current();
  world.settings().IgnoreLayerCollision(layerA, layerB, ignore);
  world.RefilterAll();
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
  return PhysicsWorld2D::Current().settings().GetIgnoreLayerCollision(layerA, layerB);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, uint32_t layerMask) {
  const b2Vec2 p = ToBox2D(point);
  // The box has no area and only picks candidates; `TestPoint` decides.
  return Overlapping(b2AABB{p, p}, layerMask, [&](b2Fixture& fixture) { return fixture.TestPoint(p); });
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, uint32_t layerMask) { return First(OverlapPointAll(point, layerMask)); }

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, uint32_t layerMask) {
  // NaN also takes this path, as it fails the comparison.
  if (!(radius > 0.0f)) return OverlapPointAll(center, layerMask);
  b2CircleShape circle;
  circle.m_p = ToBox2D(center);
  circle.m_radius = radius;
  return OverlapShape(circle, layerMask);
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, uint32_t layerMask) {
  return First(OverlapCircleAll(center, radius, layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle, uint32_t layerMask) {
  if (!(size.x > 0.0f) || !(size.y > 0.0f)) return {};
  b2PolygonShape box;
  // Box2D takes half extents and radians: a size of (2, 4) turned by 90 degrees is passed as 1, 2
  // and about 1.571.
  box.SetAsBox(size.x * 0.5f, size.y * 0.5f, ToBox2D(center), angle * Mathf::Deg2Rad);
  return OverlapShape(box, layerMask);
}

Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angle, uint32_t layerMask) {
  return First(OverlapBoxAll(center, size, angle, layerMask));
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
  return Cast(origin, direction, distance, layerMask);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
  return Nearest(Cast(origin, direction, distance, layerMask));
}

// From (0, 0) to (3, 4) the length is 5, so a hit at fraction 0.5 lies 2.5 units along. Equal end
// points give a zero direction and find only colliders containing that point.
std::vector<RaycastHit2D> Physics2D::LinecastAll(Vector2 start, Vector2 end, uint32_t layerMask) {
  return Cast(start, end - start, Vector2::Distance(start, end), layerMask);
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, uint32_t layerMask) {
  return Nearest(LinecastAll(start, end, layerMask));
}

}  // namespace engine
