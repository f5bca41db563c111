#pragma once
// Lifecycle: runs the behaviour hooks of one Runtime. It keeps every behaviour in creation order
// (the order of Update and friends), applies activation changes (Awake, OnEnable, OnDisable),
// queues and runs Start, and tears objects down (OnDisable, OnDestroy, removal).
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Scheduler;

class Lifecycle {
 public:
  explicit Lifecycle(Scheduler& scheduler) : scheduler_(scheduler) {}

  void Register(Behaviour& behaviour);
  // Recomputes activeInHierarchy below `object` (its parent and scene decide) and runs the hooks
  // of everything that changed, in hierarchy order.
  void RefreshActivation(GameObject& object);
  // Runs OnEnable/OnDisable after `enabled` changed.
  void RefreshEnabled(Behaviour& behaviour);
  // Hooks of a component added to an object that may already be active.
  void ComponentAdded(Component& component);

  void RunPendingStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void BroadcastApplicationFocus(bool hasFocus);
  void BroadcastApplicationPause(bool paused);

  // Marks the tree as going: from now on it gets no hooks and lookups skip it.
  void MarkTreeDestroyPending(GameObject& root);
  // Runs OnDisable and OnDestroy for the tree, detaches it and deletes it now.
  void DestroyTree(GameObject& root);
  void DestroyComponent(Component& component);
  // Drops entries of deleted behaviours (the end of the frame).
  void Compact();

 private:
  template <class Hook>
  void ForEachRunning(Hook&& hook);
  void Activate(Behaviour& behaviour);
  void Deactivate(Behaviour& behaviour);
  void SetTreeActivation(GameObject& object, bool parentActive);
  void CallOnDestroy(Behaviour& behaviour);
  void EraseTree(GameObject& object);

  Scheduler& scheduler_;
  std::vector<Ref<Behaviour>> behaviours_;
  std::vector<Ref<Behaviour>> pendingStarts_;
};

}  // namespace engine
