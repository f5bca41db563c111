/*
 * Compares the pairs touching after a step with those of the step before and calls the matching
 * hooks. AfterStep fills a fresh map from Box2D's contacts, adds the kinematic overlaps, stores
 * the map in touching_ and only then delivers. Deliver sends each report to the low side first and
 * then to the high side, and SendTo turns normals and velocity to the receiver's view.
 * ColliderDestroyed takes pairs out of the same map between steps.
 */
#include "engine/physics/ContactTracker2D.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsRecords2D.h"
#include "engine/physics/PhysicsSettings2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
Vector2 ToVector(const b2Vec2& v) { return {v.x, v.y}; }

// Reads the velocity saved in the body's record, because by the time contacts are read the step
// has already changed the live one. A body without a record counts as standing still.
Vector2 VelocityBefore(b2Fixture& fixture) {
  const auto* record = reinterpret_cast<const BodyRecord2D*>(fixture.GetBody()->GetUserData().pointer);
  return record ? ToVector(record->velocityBefore) : Vector2();
}

bool IsKinematic(const b2Body& body) { return body.GetType() == b2_kinematicBody; }
}  // namespace

ContactTracker2D::PairKey ContactTracker2D::KeyOf(const Collider2D& a, const Collider2D& b) {
  const uint64_t serialA = PhysicsWorld2D::SerialOf(a);
  const uint64_t serialB = PhysicsWorld2D::SerialOf(b);
  // Ordering by serial gives the same key whichever collider comes first: serials 7 and 3 become
  // {3, 7} both ways.
  return serialA < serialB ? PairKey{serialA, serialB} : PairKey{serialB, serialA};
}

void ContactTracker2D::AddTouching(b2Contact& contact, std::map<PairKey, Pair>& now) const {
  b2Fixture& fixtureA = *contact.GetFixtureA();
  b2Fixture& fixtureB = *contact.GetFixtureB();
  Collider2D& a = PhysicsWorld2D::ColliderOf(fixtureA);
  Collider2D& b = PhysicsWorld2D::ColliderOf(fixtureB);
  const PairKey key = KeyOf(a, b);
  const bool aIsLow = PhysicsWorld2D::SerialOf(a) == key.low;
  // Colliders with several fixtures can have several contacts. The first one creates the pair and
  // sets its sides, kind and velocities; later ones only add their points.
  auto [it, added] = now.try_emplace(key);
  Pair& pair = it->second;
  if (added) {
    pair.low = aIsLow ? &a : &b;
    pair.high = aIsLow ? &b : &a;
    pair.trigger = fixtureA.IsSensor() || fixtureB.IsSensor();
    pair.lowVelocity = VelocityBefore(aIsLow ? fixtureA : fixtureB);
    pair.highVelocity = VelocityBefore(aIsLow ? fixtureB : fixtureA);
  }
  // Trigger hooks receive just the other collider, so no points are gathered for them.
  if (pair.trigger) return;
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  // Box2D's normal points from fixture A to fixture B.
  const Vector2 normal = ToVector(manifold.normal) * (aIsLow ? 1.0f : -1.0f);
  // The world manifold's arrays have a fixed size, and only the first pointCount entries are
  // filled.
  for (int i = 0; i < contact.GetManifold()->pointCount; ++i) {
    pair.points.push_back({ToVector(manifold.points[i]), normal, manifold.separations[i]});
  }
}

void ContactTracker2D::AddKinematicOverlaps(b2World& world, const PhysicsSettings2D& settings,
                                            std::map<PairKey, Pair>& now) const {
  // Box2D makes contacts only where a dynamic body takes part; a kinematic trigger sweeping over
  // static ones (or a kinematic body through a static trigger) is found here.
  struct Candidates : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* fixture) override {
      found.push_back(fixture);
      return true;
    }
  };
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    if (!IsKinematic(*body)) continue;
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      Candidates candidates;
      // This compares bounding boxes only, so the candidates still need the exact shape test
      // below.
      world.QueryAABB(&candidates, fixture->GetAABB(0));
      for (b2Fixture* other : candidates.found) {
        b2Body& otherBody = *other->GetBody();
        // Pairs with a dynamic body already come from Box2D's contact list.
        if (&otherBody == body || otherBody.GetType() == b2_dynamicBody) continue;
        // Without a trigger on either side, two bodies that are not dynamic have nothing to
        // report.
        if (!fixture->IsSensor() && !other->IsSensor()) continue;
        // A kinematic pair is seen from both bodies; keep it once.
        if (IsKinematic(otherBody) && &otherBody < body) continue;
        Collider2D& a = PhysicsWorld2D::ColliderOf(*fixture);
        Collider2D& b = PhysicsWorld2D::ColliderOf(*other);
        // An AABB query does not apply contact filtering, so the layer rule is checked here.
        if (!settings.LayersCollide(a.gameObject().layer(), b.gameObject().layer())) continue;
        if (!b2TestOverlap(fixture->GetShape(), 0, other->GetShape(), 0, body->GetTransform(),
                           otherBody.GetTransform())) {
          continue;
        }
        const PairKey key = KeyOf(a, b);
        const bool aIsLow = PhysicsWorld2D::SerialOf(a) == key.low;
        auto [it, added] = now.try_emplace(key);
        // Another pair of fixtures of the same two colliders has already recorded this overlap.
        if (!added) continue;
        it->second.low = aIsLow ? &a : &b;
        it->second.high = aIsLow ? &b : &a;
        it->second.trigger = true;
      }
    }
  }
}

void ContactTracker2D::AfterStep(b2World& world, const PhysicsSettings2D& settings) {
  std::map<PairKey, Pair> now;
  for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
    if (contact->IsTouching()) AddTouching(*contact, now);
  }
  AddKinematicOverlaps(world, settings, now);

  const std::vector<Report> reports =
      CompareTouching(touching_, now, [](const Pair& a, const Pair& b) { return a.trigger == b.trigger; });
  // Stored before any hook runs: a hook that destroys a collider may lead to ColliderDestroyed,
  // which must edit the new list. Assigning afterwards would bring the erased pairs back.
  touching_ = std::move(now);
  for (const Report& report : reports) Deliver(report);
}

void ContactTracker2D::ColliderDestroyed(Collider2D& collider) {
  std::vector<Report> reports;
  // Reports are collected during the erase and delivered after it, so a hook that reaches this map
  // again does not disturb the iteration.
  std::erase_if(touching_, [&](const auto& entry) {
    const Pair& pair = entry.second;
    if (pair.low.Get() != &collider && pair.high.Get() != &collider) return false;
    Pair ended = pair;
    ended.points.clear();
    reports.push_back({ContactPhase::Exit, std::move(ended)});
    return true;
  });
  for (const Report& report : reports) Deliver(report);
}

void ContactTracker2D::Deliver(const Report& report) {
  // A hook (of an earlier report, or of the first side) may have destroyed either collider.
  if (!report.pair.low || !report.pair.high) return;
  SendTo(*report.pair.low, *report.pair.high, report.phase, report.pair, true);
  // The Refs are tested again because the low side's hooks have just run.
  if (!report.pair.low || !report.pair.high) return;
  SendTo(*report.pair.high, *report.pair.low, report.phase, report.pair, false);
}

void ContactTracker2D::SendTo(Collider2D& self, Collider2D& other, ContactPhase phase, const Pair& pair,
                              bool selfIsLow) {
  const Ref<Collider2D> selfRef(&self);
  const Ref<Collider2D> otherRef(&other);
  // The pair's normals point from low to high; the receiver's point from the other towards it.
  std::vector<ContactPoint2D> points = phase == ContactPhase::Exit ? std::vector<ContactPoint2D>() : pair.points;
  // With low at the left and high at the right, the stored normal is (1, 0). Low receives (-1, 0),
  // pointing from high towards it, and high receives (1, 0) unchanged.
  if (selfIsLow) {
    for (ContactPoint2D& point : points) point.normal = -point.normal;
  }
  // The other side's velocity minus the receiver's: with low at (2, 0) and high at (-1, 0), low is
  // told (-3, 0) and high (3, 0).
  const Vector2 relativeVelocity =
      selfIsLow ? pair.highVelocity - pair.lowVelocity : pair.lowVelocity - pair.highVelocity;
  Rigidbody2D* body = PhysicsWorld2D::BodyOf(self);
  ForEachReceiver(
      self.gameObject(), body ? &body->gameObject() : nullptr, [&] { return selfRef && otherRef; },
      [&](Behaviour& behaviour) {
        if (pair.trigger) {
          switch (phase) {
            case ContactPhase::Enter: behaviour.OnTriggerEnter2D(other); break;
            case ContactPhase::Stay: behaviour.OnTriggerStay2D(other); break;
            case ContactPhase::Exit: behaviour.OnTriggerExit2D(other); break;
          }
          return;
        }
        // Built anew for each behaviour with its own copy of the points.
        Collision2D collision(self, other, points, relativeVelocity);
        switch (phase) {
          case ContactPhase::Enter: behaviour.OnCollisionEnter2D(collision); break;
          case ContactPhase::Stay: behaviour.OnCollisionStay2D(collision); break;
          case ContactPhase::Exit: behaviour.OnCollisionExit2D(collision); break;
        }
      });
}

}  // namespace engine
