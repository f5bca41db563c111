#pragma once
// Creating, destroying and finding objects, as the game's code does it.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

// Copies `original` (a scene object or a prefab template) with its children and components;
// references inside the copied tree point at the copies. Awake and OnEnable of the copy run
// inside the call (when it ends up active); Start comes before its first Update.
// Without a parent the copy is a root of the active scene at the original's world pose; with a
// parent it keeps the original's local pose unless `worldPositionStays`.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                        bool worldPositionStays = false);
GameObject* Instantiate(const GameObject& original, const Vector3& position,
                        const Quaternion& rotation, Transform* parent = nullptr);
// The copy of Instantiate before it is placed anywhere: detached, so no hook has run yet.
GameObject* InstantiateDetached(const GameObject& original);

// A component's object is copied, and the copy's component of that type returned.
template <class T>
  requires std::is_base_of_v<Component, T>
T* Instantiate(const T& original, Transform* parent = nullptr) {
  GameObject* copy = Instantiate(original.gameObject(), parent);
  return copy ? copy->GetComponent<T>() : nullptr;
}

// Deferred to the end of the frame (or the first frame end after `delaySeconds` of scaled time).
// Until then the object can still be found and read, but it gets no more hooks.
void Destroy(Object* object, float delaySeconds = 0.0f);
void DestroyImmediate(Object* object);
void DontDestroyOnLoad(GameObject& object);

// An active object by name, or by a path from a root ("Canvas/Panel/Star"); null when none.
GameObject* Find(std::string_view nameOrPath);
std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

// Calls `visit` for each object of the running scenes (active scene first, then the persistent
// one), depth first, until it returns false.
void ForEachSceneObject(bool includeInactive, const std::function<bool(GameObject&)>& visit);

// Whether `a` comes before `b` in that order, which is also the renderer's submission order: a
// parent before its children, siblings in order. An object outside the running scenes comes
// after every object in them. An object never comes before itself.
bool ComesBeforeInHierarchy(const GameObject& a, const GameObject& b);

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  T* found = nullptr;
  ForEachSceneObject(includeInactive, [&](GameObject& object) {
    found = object.GetComponent<T>();
    if (found && !includeInactive) {
      if (auto* behaviour = dynamic_cast<Behaviour*>(found); behaviour && !behaviour->enabled()) found = nullptr;
    }
    return found == nullptr;
  });
  return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> found;
  ForEachSceneObject(includeInactive, [&](GameObject& object) {
    for (T* component : object.GetComponents<T>()) found.push_back(component);
    return true;
  });
  return found;
}

}  // namespace engine
