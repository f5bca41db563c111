#pragma once
// World: the objects of one run and what drives them: the object table that owns every
// GameObject and Component, the scheduler of routines and calls by name, the lifecycle that runs
// the behaviours' hooks, the scenes that list the objects, and the registry of single instances.
// The Runtime owns one; while it exists it is the current World, which GameObject, Instantiate,
// Destroy, Instances() and the scene loader use.
#include <string>
#include <vector>

#include "engine/core/ObjectTable.h"
#include "engine/core/Ref.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/InstanceRegistry.h"

namespace engine {

class AssetDatabase;
class LayerNames;
struct TimeState;

class World {
 public:
  World(const TimeState& time, AssetDatabase& assets, const LayerNames& layers,
        std::string scenesDirectory);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static World* TryCurrent();

  // Destroy with a delay: the object goes at the first frame end after `delaySeconds` of
  // scaled time (at this frame's end for 0).
  void DestroyLater(Object& object, float delaySeconds);
  // Frame step 10: destroys what is due.
  void RunDueDestroys();

  const TimeState& time;
  AssetDatabase& assets;
  const LayerNames& layers;

 private:
  World* previous_;

 public:
  // Destroyed in reverse: the scenes' objects go first, the table (and what is left in it) last,
  // then the single instances' handles.
  InstanceRegistry instances;
  ObjectTable objects;
  Scheduler scheduler;
  Lifecycle lifecycle;
  SceneManager scenes;

 private:
  ObjectTable* previousObjects_;
  struct PendingDestroy {
    Ref<Object> target;
    double due;
  };
  std::vector<PendingDestroy> pendingDestroys_;
};

}  // namespace engine
