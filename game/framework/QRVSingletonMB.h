#pragma once
// QRVSingletonMB<T>: a base for a component of which the game wants one reachable instance.
// T derives from QRVSingletonMB<T>. Each new T claims the instance in Awake, and the last one
// made wins (the earlier one goes on, unregistered; nothing survives a scene change by itself).
// A subclass that overrides Awake calls QRVSingletonMB<T>::Awake from it.
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/InstanceClaim.h"
#include "engine/scene/InstanceRegistry.h"

namespace game {

template <class T>
class QRVSingletonMB : public engine::Behaviour {
 public:
  // The registered T; when there is none (never made, or destroyed), the first active T found in
  // the loaded scenes, else a T on a new empty object. Valid within the current call.
  static T* Instance() {
    if (T* registered = engine::Instances().Get<T>()) return registered;
    T* instance = engine::FindObjectOfType<T>();
    if (!instance) instance = engine::GameObject::Create()->AddComponent<T>();
    engine::ClaimInstance(*instance, kRule);  // also when the new object could not wake (an inactive scene)
    return instance;
  }

  void Awake() override { engine::ClaimInstance(static_cast<T&>(*this), kRule); }

 private:
  static constexpr engine::InstanceRule kRule{engine::SecondCopy::Replaces};
};

}  // namespace game
