#pragma once
// ClaimInstance: how a single-instance class registers as its class's one Instance (in the
// current World's InstanceRegistry), usually from its Awake. The rule says what a second copy
// does when an instance is already there, and whether the instance survives scene changes.
// A class whose instance belongs to a scene reads as absent once that scene is unloaded.
#include <string_view>
#include <typeindex>

#include "engine/scene/Component.h"
#include "engine/scene/InstanceRegistry.h"

namespace engine {

// What a newcomer does when its class already has a (different) instance.
enum class SecondCopy {
  StaysAside,           // the earlier one stays the instance; the newcomer goes on, unregistered
  RemovesItsObject,     // the earlier one stays; the newcomer destroys its own scene object
  RemovesItsComponent,  // the earlier one stays; the newcomer destroys only its own component
  TakesOver,            // the newcomer destroys the earlier component (its object stays) and is the instance
  Replaces,             // the newcomer is the instance; the earlier one goes on, unregistered (the last one wins)
};

enum class InstanceLifetime {
  Scene,         // the instance goes with its scene
  AcrossScenes,  // its object is kept across scene changes (DontDestroyOnLoad)
};

struct InstanceRule {
  SecondCopy secondCopy;
  InstanceLifetime lifetime = InstanceLifetime::Scene;
  // When set, a newcomer that removes itself warns, naming the kind: "<newcomer>: a second
  // <kind> in the scene; it removes itself and '<instance>' stays the <kind>".
  std::string_view warnAs = {};
};

// Registers `self` (or not, by the rule when there is an earlier instance `earlier` of `type`).
// Returns whether `self` is the instance.
bool ClaimInstanceOf(std::type_index type, Component& self, Component* earlier, const InstanceRule& rule);

template <class T>
bool ClaimInstance(T& self, const InstanceRule& rule) {
  return ClaimInstanceOf(typeid(T), self, Instances().Get<T>(), rule);
}

}  // namespace engine
