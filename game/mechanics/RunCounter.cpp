/*
 * Hands out successive numbers per name from one registered component, made at the first request
 * and kept across scene loads.
 */
#include "game/mechanics/RunCounter.h"

#include "engine/scene/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Objects.h"
#include "engine/core/InstanceRegistry.h"

namespace game {

using namespace engine;

RunCounter& RunCounter::Counters() {
  if (RunCounter* counters = Instances().Get<RunCounter>()) return *counters;
  GameObject* holder = GameObject::Create("RunCounters");
  DontDestroyOnLoad(*holder);
  RunCounter* counters = holder->AddComponent<RunCounter>();
  Instances().Set<RunCounter>(counters);
  return *counters;
}

int RunCounter::Take(std::string_view name, int first) {
  auto& next = Counters().next_;
  auto it = next.find(name);
  if (it == next.end()) it = next.emplace(std::string(name), first).first;
  // Post-increment returns the old value: with first 10, calls give 10, 11, 12. A later call's
  // first is ignored.
  return it->second++;
}

}  // namespace game
