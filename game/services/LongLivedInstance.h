#pragma once
// The long-lived managers of the loading scene register themselves as their class's one
// Instance (engine::Instances(), kept per Runtime) and survive every later scene change. When a
// second copy is created (the loading scene made again), the classes settle it one of three
// ways, as each one's design says: the newcomer removes its own object, or only its own
// component, or it takes over and removes the earlier component.
#include "engine/scene/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Objects.h"
#include "engine/core/InstanceRegistry.h"

namespace game {

// Registers `self` and keeps its object across scene changes.
template <class T>
void RegisterLongLived(T& self) {
  engine::Instances().Set<T>(&self);
  engine::DontDestroyOnLoad(self.gameObject());
}

// A newcomer destroys its own scene object. Returns whether `self` is the instance.
template <class T>
bool ClaimOrDestroyOwnObject(T& self) {
  if (T* earlier = engine::Instances().Get<T>(); earlier && earlier != &self) {
    engine::Destroy(&self.gameObject());
    return false;
  }
  RegisterLongLived(self);
  return true;
}

// A newcomer destroys only its own component (its scene object stays). Returns whether `self`
// is the instance.
template <class T>
bool ClaimOrDestroyOwnComponent(T& self) {
  if (T* earlier = engine::Instances().Get<T>(); earlier && earlier != &self) {
    engine::Destroy(&self);
    return false;
  }
  RegisterLongLived(self);
  return true;
}

// The newcomer destroys the earlier component (whose scene object stays) and takes its place.
template <class T>
void TakeOverFromEarlier(T& self) {
  if (T* earlier = engine::Instances().Get<T>(); earlier && earlier != &self) engine::Destroy(earlier);
  RegisterLongLived(self);
}

}  // namespace game
