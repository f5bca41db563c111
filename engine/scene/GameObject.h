#pragma once
// GameObject: a named node of a scene with a tag, a layer, an active flag, a Transform (or a
// RectTransform on a canvas) and components. The object table owns it; its scene lists it.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;
struct TypeInfo;
struct MethodArgument;

class GameObject final : public Object {
 public:
  // A new active object at the root of the active scene, with a plain Transform.
  static GameObject* Create(std::string name = "GameObject");
  // A new object outside every scene (inactive in hierarchy until parented into one) whose
  // transform is of the registered type `transformType` (Transform or a subclass). The scene
  // loader and Instantiate build trees this way, so no hook runs until the tree is complete.
  static GameObject* CreateDetached(std::string name, const TypeInfo& transformType);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Transform& transform() const { return *transform_; }

  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer);  // 0..31; others are logged and ignored

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Scene* scene() const { return scene_; }
  // Makes this object a root of `scene` (from another scene, or detached), then runs the hooks
  // of what that activates. A child is first moved to the root, keeping its world pose.
  void PlaceInScene(Scene& scene);

  template <class T>
  T* AddComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T*>(Attach(std::make_unique<T>()));
  }
  // By registered type; null (and an error) when the type is not a component type.
  Component* AddComponent(const TypeInfo& type);

  template <class T>
  T* GetComponent() const {
    for (Component* component : components_) {
      if (auto* match = dynamic_cast<T*>(component)) return match;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (Component* component : components_) {
      if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
    return found;
  }
  // Depth first, this object included; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitTree(includeInactive, [&](const GameObject& object) {
      if (!found) found = object.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    VisitTree(includeInactive, [&](const GameObject& object) {
      for (T* component : object.GetComponents<T>()) found.push_back(component);
      return true;
    });
    return found;
  }
  // This object, then its parents.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* at = &transform(); at; at = at->parent()) {
      if (T* found = at->gameObject().GetComponent<T>()) return found;
    }
    return nullptr;
  }

  const std::vector<Component*>& components() const { return components_; }

  // Calls the registered method `methodName` on every component of this object that has it.
  // Returns false (and logs, unless `quiet`) when none has.
  bool SendMessage(std::string_view methodName, const MethodArgument& argument, bool quiet = false);
  bool SendMessage(std::string_view methodName);

 private:
  friend class Lifecycle;
  friend class Transform;
  friend class Scene;
  friend class Destroyer;
  GameObject() = default;

  Component* Attach(std::unique_ptr<Component> component);
  // Visits this object and its descendants depth first until the visitor returns false.
  template <class Visitor>
  bool VisitTree(bool includeInactive, Visitor&& visitor) const {
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!visitor(*this)) return false;
    for (Transform* child : transform_->children()) {
      if (!child->gameObject().VisitTree(includeInactive, visitor)) return false;
    }
    return true;
  }

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  Scene* scene_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<Component*> components_;  // transform first
};

// Component lookups that read like the game's own code.
template <class T>
T* Component::GetComponent() const { return gameObject().GetComponent<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject().GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject().GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const { return gameObject().GetComponentInParent<T>(); }

}  // namespace engine
