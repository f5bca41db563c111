/*
 * Keeps nested worlds and a queue of delayed destroys. Construction saves the world and object
 * table it displaces and destruction puts them back, so worlds must end in the reverse order of
 * their creation. DestroyLater fills the queue, and RunDueDestroys empties it as time.time reaches
 * each entry.
 */
#include "engine/scene/World.h"

#include <cassert>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/time/TimeState.h"

namespace engine {

namespace {
World* currentWorld = nullptr;
}  // namespace

World::World(const TimeState& time, AssetDatabase& assets, const LayerNames& layers,
             std::string scenesDirectory)
    : time(time),
      assets(assets),
      layers(layers),
      previous_(std::exchange(currentWorld, this)),
      scheduler(time),
      lifecycle(scheduler),
      scenes(*this, std::move(scenesDirectory)),
      previousObjects_(ObjectTable::MakeCurrent(&objects)) {}

World::~World() {
  ObjectTable::MakeCurrent(previousObjects_);
  currentWorld = previous_;
}

World& World::Current() {
  assert(currentWorld && "no World (no Runtime) is running");
  return *currentWorld;
}

World* World::TryCurrent() { return currentWorld; }

InstanceRegistry& Instances() { return World::Current().instances; }

void World::DestroyLater(Object& object, float delaySeconds) {
  pendingDestroys_.push_back({Ref<Object>(&object), time.time + delaySeconds});
}

void World::RunDueDestroys() {
  std::vector<Ref<Object>> due;
  std::erase_if(pendingDestroys_, [&](const PendingDestroy& pending) {
    // The margin absorbs float rounding: a delay of 0.1f is really about 0.1000000015, which would
    // otherwise miss a frame landing on 0.1.
    if (pending.due > time.time + 1e-6) return false;
    due.push_back(pending.target);
    return true;
  });
  // Destroying waits until the scan is over, so a DestroyLater made meanwhile can't grow the
  // vector under erase_if. A null target fails both casts and is skipped.
  for (const Ref<Object>& target : due) {
    Object* object = target.Get();
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
      lifecycle.DestroyTree(*gameObject);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
      lifecycle.DestroyComponent(*component);
    }
  }
}

}  // namespace engine
