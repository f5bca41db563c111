/*
 * Drives behaviours from Awake to OnDestroy and removes objects from the world. Activation changes
 * walk down the tree and end in Activate or Deactivate, which use the flags on each behaviour to
 * run every hook at the right moment only. Activate queues the first Start, RunPendingStarts runs
 * it, and from then on the per-frame passes include the behaviour. Teardown marks first, runs
 * hooks next and erases last, so hooks still find the objects in place.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace engine {

void Lifecycle::Register(Behaviour& behaviour) { behaviours_.emplace_back(&behaviour); }

void Lifecycle::Activate(Behaviour& behaviour) {
  if (behaviour.IsDestroyPending()) return;
  if (!behaviour.awoken_) {
    // Set before the call, so an Awake that toggles its own object cannot run Awake again. Awake
    // does not depend on `enabled_`, which is tested only afterwards.
    behaviour.awoken_ = true;
    behaviour.Awake();
    // Awake may have deactivated the object, disabled or destroyed the behaviour.
    if (!behaviour.gameObject().activeInHierarchy() || behaviour.IsDestroyPending()) return;
  }
  if (behaviour.enabled_ && !behaviour.live_) {
    // `live_` is set before OnEnable so that an OnEnable which disables the behaviour gets a
    // matching OnDisable.
    behaviour.live_ = true;
    // `startQueued_` keeps one entry per behaviour: enabling, disabling and enabling again before
    // the first Start queues it once.
    if (!behaviour.started_ && !behaviour.startQueued_) {
      behaviour.startQueued_ = true;
      pendingStarts_.emplace_back(&behaviour);
    }
    behaviour.OnEnable();
  }
}

// There is no test for a pending destroy here, because teardown marks the behaviour first and
// OnDisable must still run.
void Lifecycle::Deactivate(Behaviour& behaviour) {
  if (!behaviour.live_) return;
  behaviour.live_ = false;
  behaviour.OnDisable();
}

void Lifecycle::SetTreeActivation(GameObject& object, bool parentActive) {
  // An object without a scene, or in one that is not running, is inactive whatever its own flag
  // says; this keeps detached trees free of hooks.
  const bool active = parentActive && object.activeSelf_ && object.scene_ && object.scene_->isRunning();
  if (active == object.activeInHierarchy_) return;  // then nothing below changes either
  // Written before the hooks, so they read the new state and a nested change can be detected in
  // the loop below.
  object.activeInHierarchy_ = active;
  // Copy: hooks may add components.
  const std::vector<Component*> components = object.components_;
  for (Component* component : components) {
    auto* behaviour = dynamic_cast<Behaviour*>(component);
    if (!behaviour) continue;
    if (object.activeInHierarchy_ != active) return;  // a hook flipped it back; that call ran the rest
    if (active) {
      Activate(*behaviour);
    } else {
      Deactivate(*behaviour);
      scheduler_.StopAll(*behaviour);
    }
  }
  // Copy: hooks may reparent children.
  const std::vector<Transform*> children = object.transform_->children_;
  for (Transform* child : children) {
    // Children get the current flag rather than `active`, since a hook may have changed it. A
    // child that a hook moved to another parent is left out.
    if (child->parent_ == object.transform_) SetTreeActivation(child->gameObject(), object.activeInHierarchy_);
  }
}

void Lifecycle::RefreshActivation(GameObject& object) {
  const Transform* parent = object.transform_->parent_;
  // A root counts as having an active parent, so its own flag and its scene decide.
  const bool parentActive = parent ? parent->gameObject().activeInHierarchy_ : true;
  SetTreeActivation(object, parentActive);
}

void Lifecycle::RefreshEnabled(Behaviour& behaviour) {
  // While the object is inactive nothing runs; the next activation reads `enabled_` itself.
  if (!behaviour.gameObject().activeInHierarchy()) return;
  if (behaviour.enabled_) {
    Activate(behaviour);
  } else {
    Deactivate(behaviour);
  }
}

void Lifecycle::ComponentAdded(Component& component) {
  auto* behaviour = dynamic_cast<Behaviour*>(&component);
  if (!behaviour) return;
  Register(*behaviour);
  if (component.gameObject().activeInHierarchy()) Activate(*behaviour);
}

void Lifecycle::RunPendingStarts() {
  // Starts queued by these Starts run in this same pass (they are appended).
  for (size_t i = 0; i < pendingStarts_.size(); ++i) {
    Behaviour* behaviour = pendingStarts_[i].Get();
    if (!behaviour) continue;
    if (!behaviour->live_ || behaviour->started_ || behaviour->IsDestroyPending() ||
        behaviour->gameObject().IsDestroyPending()) {
      // Disabled before its first frame: it starts when it is next enabled.
      if (behaviour && !behaviour->started_) behaviour->startQueued_ = false;
      continue;
    }
    // Set before Start, so a Start that disables and enables its behaviour does not queue a second
    // one.
    behaviour->started_ = true;
    behaviour->startQueued_ = false;
    behaviour->Start();
  }
  pendingStarts_.clear();
}

template <class Hook>
void Lifecycle::ForEachRunning(Hook&& hook) {
  // Behaviours created during the pass are appended and wait for their Start.
  const size_t count = behaviours_.size();
  // Indexing through a fixed count tolerates growth of the vector. With 5 behaviours at the start,
  // one created by the third lands at index 5 and is not reached in this pass.
  for (size_t i = 0; i < count; ++i) {
    Behaviour* behaviour = behaviours_[i].Get();
    if (behaviour && behaviour->live_ && behaviour->started_ && !behaviour->IsDestroyPending() &&
        !behaviour->gameObject().IsDestroyPending()) {
      hook(*behaviour);
    }
  }
}

void Lifecycle::RunFixedUpdate() { ForEachRunning([](Behaviour& b) { b.FixedUpdate(); }); }
void Lifecycle::RunUpdate() { ForEachRunning([](Behaviour& b) { b.Update(); }); }
void Lifecycle::RunLateUpdate() { ForEachRunning([](Behaviour& b) { b.LateUpdate(); }); }

void Lifecycle::BroadcastApplicationFocus(bool hasFocus) {
  ForEachRunning([hasFocus](Behaviour& b) { b.OnApplicationFocus(hasFocus); });
}

void Lifecycle::BroadcastApplicationPause(bool paused) {
  ForEachRunning([paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void Lifecycle::CallOnDestroy(Behaviour& behaviour) {
  Deactivate(behaviour);
  scheduler_.StopAll(behaviour);
  scheduler_.CancelInvoke(behaviour, "");
  // A behaviour that never had Awake gets no OnDestroy either.
  if (behaviour.awoken_) behaviour.OnDestroy();
}

namespace {
void CollectTree(GameObject& object, std::vector<GameObject*>& tree) {
  tree.push_back(&object);
  for (Transform* child : object.transform().children()) CollectTree(child->gameObject(), tree);
}

// A flat list, parents before children, taken up front so that hooks which reparent objects cannot
// disturb the caller's loop.
std::vector<GameObject*> TreeOf(GameObject& root) {
  std::vector<GameObject*> tree;
  CollectTree(root, tree);
  return tree;
}
}  // namespace

void Lifecycle::MarkTreeDestroyPending(GameObject& root) {
  ObjectTable& table = World::Current().objects;
  for (GameObject* object : TreeOf(root)) {
    table.MarkDestroyPending(*object);
    for (Component* component : object->components_) table.MarkDestroyPending(*component);
  }
}

void Lifecycle::DestroyTree(GameObject& root) {
  // Mark first, so that the hooks below see the whole tree as going.
  MarkTreeDestroyPending(root);
  for (GameObject* object : TreeOf(root)) {
    const std::vector<Component*> components = object->components_;
    for (Component* component : components) {
      if (auto* behaviour = dynamic_cast<Behaviour*>(component)) CallOnDestroy(*behaviour);
    }
  }
  // Detached from its parent and its scene's root list before erasing, so neither keeps a pointer
  // to the deleted transform.
  root.transform_->SetParent(nullptr, false);
  if (Scene* scene = root.scene_) std::erase(scene->roots_, root.transform_);
  EraseTree(root);
}

// Deletes children before their parent, the reverse of the hook order: for A with child B,
// OnDestroy reaches A then B, but B is erased first.
void Lifecycle::EraseTree(GameObject& object) {
  ObjectTable& table = World::Current().objects;
  const std::vector<Transform*> children = object.transform_->children_;
  for (Transform* child : children) EraseTree(child->gameObject());
  object.transform_->children_.clear();
  // Components go in reverse order of addition; the transform (first) goes last.
  while (!object.components_.empty()) {
    Component* component = object.components_.back();
    // Taken off the list before it is erased, so the list never names a deleted component.
    object.components_.pop_back();
    table.Erase(*component);
  }
  table.Erase(object);
}

void Lifecycle::DestroyComponent(Component& component) {
  GameObject& owner = component.gameObject();
  if (&component == owner.transform_) {
    LogError("Can't destroy the Transform of '" + owner.name() +
             "': destroy the GameObject instead");
    return;
  }
  // The mark makes Activate refuse the component, so a hook that enables it again has no effect.
  // It stays in the owner's list until its hooks are done.
  World::Current().objects.MarkDestroyPending(component);
  if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) CallOnDestroy(*behaviour);
  std::erase(owner.components_, &component);
  World::Current().objects.Erase(component);
}

// Must not run during a hook pass: ForEachRunning indexes up to a count taken beforehand, and
// shrinking the vector would invalidate it.
void Lifecycle::Compact() {
  std::erase_if(behaviours_, [](const Ref<Behaviour>& behaviour) { return !behaviour; });
}

}  // namespace engine
