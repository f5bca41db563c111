#pragma once
// ContactTracker2D: turns the touching pairs after each step into trigger and collision hooks
// (internal to engine/physics).
//
// A pair is two colliders (not fixtures: a collider of several shapes makes one pair), keyed by
// their entry serials, so its order is the same in every run. After each step the tracker lists
// the pairs touching now: Box2D's touching contacts (which keep their state while bodies sleep,
// so a resting body stays reported) and the trigger overlaps Box2D never pairs (a kinematic body
// against static or kinematic ones). Against the previous list that gives enter, stay (every
// step) and exit; a pair whose kind changed (a collider became a trigger) exits and enters.
// The hooks are delivered after the whole list is made, in key order, to each side's object and
// to its body's object when that is another one, so they may change the world freely.
#include <compare>
#include <map>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/Ref.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactReports.h"

namespace engine {

class Collider2D;
class PhysicsSettings2D;

class ContactTracker2D {
 public:
  // Reads the pairs after a step and delivers their hooks.
  void AfterStep(b2World& world, const PhysicsSettings2D& settings);
  // A collider going away for good: its pairs end now, with an exit to the other side.
  void ColliderDestroyed(Collider2D& collider);

 private:
  struct PairKey {
    uint64_t low = 0;
    uint64_t high = 0;
    auto operator<=>(const PairKey&) const = default;
  };
  struct Pair {
    Ref<Collider2D> low;   // the collider with the lower serial
    Ref<Collider2D> high;
    bool trigger = false;
    std::vector<ContactPoint2D> points;  // normals point from low towards high
    Vector2 lowVelocity;                 // before the step
    Vector2 highVelocity;
  };
  using Report = ContactReport<Pair>;

  static PairKey KeyOf(const Collider2D& a, const Collider2D& b);
  void AddTouching(b2Contact& contact, std::map<PairKey, Pair>& now) const;
  void AddKinematicOverlaps(b2World& world, const PhysicsSettings2D& settings, std::map<PairKey, Pair>& now) const;
  static void Deliver(const Report& report);
  static void SendTo(Collider2D& self, Collider2D& other, ContactPhase phase, const Pair& pair, bool selfIsLow);

  std::map<PairKey, Pair> touching_;
};

}  // namespace engine
