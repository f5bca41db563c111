/*
 * Creates scene objects, attaches their components and moves them between scenes. The world's
 * object table takes ownership of each object and component; the pointers kept here are plain
 * ones. An object starts detached with only its transform, and PlaceInScene then gives its tree a
 * scene and has the lifecycle work out what becomes active. Components attached later are reported
 * to the lifecycle at once, so their hooks may run during the call.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

GameObject* GameObject::CreateDetached(std::string name, const TypeInfo& transformType) {
  World& world = World::Current();
  auto* object = world.objects.Adopt(std::unique_ptr<GameObject>(new GameObject()));
  object->name_ = std::move(name);
  std::unique_ptr<Component> transform = transformType.createComponent
                                             ? transformType.createComponent()
                                             : std::unique_ptr<Component>();
  // A type without a factory leaves `transform` null, and the cast of null fails too, so both
  // cases end in the plain Transform.
  if (!dynamic_cast<Transform*>(transform.get())) {
    LogError("'" + transformType.name + "' is not a transform type; '" + object->name_ +
             "' gets a plain Transform");
    transform = std::make_unique<Transform>();
  }
  // `transform_` is still null inside this Attach, which keeps the transform out of the lifecycle
  // and makes it the first entry of `components_`.
  object->transform_ = static_cast<Transform*>(object->Attach(std::move(transform)));
  return object;
}

GameObject* GameObject::Create(std::string name) {
  World& world = World::Current();
  GameObject* object = CreateDetached(std::move(name), *TypeRegistry::Global().Find<Transform>());
  object->PlaceInScene(world.scenes.GetActiveScene());
  return object;
}

void GameObject::PlaceInScene(Scene& scene) {
  if (transform_->parent()) transform_->SetParent(nullptr, true);
  if (scene_ == &scene) return;
  if (scene_) std::erase(scene_->roots_, transform_);
  scene.roots_.push_back(transform_);
  // Inactive descendants are visited too, since the whole tree must carry the new scene before
  // RefreshActivation reads it.
  VisitTree(true, [&scene](const GameObject& object) {
    const_cast<GameObject&>(object).scene_ = &scene;
    return true;
  });
  World::Current().lifecycle.RefreshActivation(*this);
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  World& world = World::Current();
  Component* added = world.objects.Adopt(std::move(component));
  added->gameObject_ = this;
  components_.push_back(added);
  // The owner and the list entry are set before this call because it can run Awake and OnEnable,
  // which may look up components.
  if (transform_) world.lifecycle.ComponentAdded(*added);  // not for the transform itself
  return added;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
  if (!type.createComponent) {
    LogError("'" + type.name + "' is not a component type that can be added to '" + name_ + "'");
    return nullptr;
  }
  return Attach(type.createComponent());
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    LogError("Layer " + std::to_string(layer) + " of '" + name_ + "' is outside 0..31");
    return;
  }
  layer_ = layer;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Under an inactive parent only `activeSelf_` changes: the computed state stays false, so no
  // hook runs.
  World::Current().lifecycle.RefreshActivation(*this);
}

bool GameObject::SendMessage(std::string_view methodName, const MethodArgument& argument, bool quiet) {
  bool received = false;
  // Iterating a copy lets an invoked method add components; those do not get this message.
  const std::vector<Component*> components = components_;
  for (Component* component : components) {
    const TypeInfo* type = component->typeInfo();
    const MethodInfo* method = type ? type->FindMethod(methodName) : nullptr;
    if (!method) continue;
    // A disabled behaviour does not count as a receiver, while a component that is no Behaviour
    // has no such test.
    if (auto* behaviour = dynamic_cast<Behaviour*>(component); behaviour && !behaviour->isActiveAndEnabled()) {
      continue;
    }
    method->invoke(*component, argument);
    received = true;
  }
  if (!received && !quiet) {
    LogError("SendMessage " + std::string(methodName) + " has no receiver on '" + name_ + "'");
  }
  return received;
}

bool GameObject::SendMessage(std::string_view methodName) { return SendMessage(methodName, {}); }

}  // namespace engine
