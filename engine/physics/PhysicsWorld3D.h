#pragma once
// PhysicsWorld3D: the 3D colliders of one Runtime and their trigger reports (internal to
// engine/physics). Colliders join when enabled; after each physics step every pair that may
// report (one trigger, one body, layers that collide) is tested for overlap, and the change
// against the previous step gives enter, stay and exit, in the order the colliders joined.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/ContactReports.h"

namespace engine {

class Collider;

class PhysicsWorld3D {
 public:
  static PhysicsWorld3D& Current();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  // A collider going away for good: its pairs end now, with an exit to the other side.
  void Destroyed(Collider& collider);
  // The colliders in the world, in the order they joined.
  const std::vector<Collider*>& colliders() const { return colliders_; }

  void AfterStep();

 private:
  struct Pair {
    Ref<Collider> first;  // joined first
    Ref<Collider> second;
  };
  using Key = std::pair<uint64_t, uint64_t>;
  static void Deliver(const ContactReport<Pair>& report);

  std::vector<Collider*> colliders_;
  std::map<const Collider*, uint64_t> serials_;
  uint64_t nextSerial_ = 1;
  std::map<Key, Pair> touching_;
};

}  // namespace engine
