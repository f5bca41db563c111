#pragma once
// QRVSingletonMB<T>: a base for a component of which the game wants one reachable instance.
// T derives from QRVSingletonMB<T>. Each new T registers itself in Awake (the last one made
// wins; there is no duplicate check and nothing survives a scene change by itself). A subclass
// that overrides Awake calls QRVSingletonMB<T>::Awake from it.
#include "engine/scene/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Objects.h"
#include "engine/core/InstanceRegistry.h"

namespace game {

template <class T>
class QRVSingletonMB : public engine::Behaviour {
 public:
  // The registered T; when there is none (never made, or destroyed), the first active T found in
  // the loaded scenes, else a T on a new empty object. Valid within the current call.
  static T* Instance() {
    engine::InstanceRegistry& instances = engine::Instances();
    if (T* registered = instances.Get<T>()) return registered;
    if (T* found = engine::FindObjectOfType<T>()) {
      instances.Set<T>(found);
      return found;
    }
    T* made = engine::GameObject::Create()->AddComponent<T>();
    instances.Set<T>(made);  // also when the new object could not wake (an inactive scene)
    return made;
  }

  void Awake() override { engine::Instances().Set<T>(static_cast<T*>(this)); }
};

}  // namespace game
