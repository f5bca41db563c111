#pragma once
// The level managers of a scene register themselves as their class's one Instance
// (engine::Instances(), kept per Runtime); a manager of an unloaded scene reads as absent. When
// a scene holds a second copy, the classes settle it one of two ways, as each one's design says.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Objects.h"
#include "engine/core/InstanceRegistry.h"

namespace game {

// The first one stays: a second copy logs a warning and removes its own component, so the
// scene keeps one working copy. Returns whether `self` is the instance.
template <class T>
bool ClaimSceneInstanceOrRemoveComponent(T& self, const std::string& kind) {
  if (T* earlier = engine::Instances().Get<T>(); earlier && earlier != &self) {
    engine::LogWarning(self.name() + ": a second " + kind + " in the scene; it removes itself and '" + earlier->name() +
                       "' stays the " + kind);
    engine::Destroy(&self);
    return false;
  }
  engine::Instances().Set<T>(&self);
  return true;
}

// The first one stays: a second copy removes its whole scene object. Returns whether `self` is
// the instance.
template <class T>
bool ClaimSceneInstanceOrDestroyObject(T& self) {
  if (T* earlier = engine::Instances().Get<T>(); earlier && earlier != &self) {
    engine::Destroy(&self.gameObject());
    return false;
  }
  engine::Instances().Set<T>(&self);
  return true;
}

}  // namespace game
