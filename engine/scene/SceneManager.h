#pragma once
// SceneManager: the active scene, the persistent scene (DontDestroyOnLoad) and the template
// scene, the build list (every file in assets/scenes/, sorted by name), and scene loading.
// LoadScene only records the request; the switch happens at the end of the frame: the old
// scene's objects are destroyed, the new scene's are created (Awake and OnEnable for all), then
// activeSceneChanged and then sceneLoaded are raised, and their Start comes on the next frame;
// last, the asset database drops what no live object holds any more (AssetDatabase::ReleaseUnused).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Scene.h"

namespace engine {

class World;

class SceneManager {
 public:
  SceneManager(World& world, std::string scenesDirectory);
  ~SceneManager();

  Scene& GetActiveScene() { return *active_; }
  Scene& persistentScene() { return persistent_; }
  Scene& templateScene() { return templates_; }

  const std::vector<std::string>& buildList() const { return buildList_; }
  bool HasScene(std::string_view name) const;

  // Requests a switch at the end of this frame. An unknown name logs an error and returns false.
  bool LoadScene(std::string_view name);
  bool isLoadPending() const { return pending_.has_value(); }

  // Raised when a loaded scene has become the active one (every load replaces the active
  // scene), after its objects have been created and enabled, just before sceneLoaded.
  Event<Scene&> activeSceneChanged;
  // Raised after a scene's objects have been created and enabled, before any of them starts.
  Event<Scene&> sceneLoaded;
  // Raised before a scene's objects are destroyed (a load replacing it, or the shutdown).
  Event<Scene&> sceneUnloading;

  // Step 10 of the frame: performs a requested load.
  void PerformPendingLoad();
  // Destroys every object of every scene (the runtime's shutdown).
  void UnloadAll();

  // Moves a root object (and its tree) into the persistent scene.
  void MoveToPersistent(GameObject& object);

 private:
  void ScanBuildList();
  void UnloadObjectsOf(Scene& scene);

  World& world_;
  std::string scenesDirectory_;
  std::vector<std::string> buildList_;
  std::unique_ptr<Scene> active_;
  Scene persistent_{"DontDestroyOnLoad", "", true};
  Scene templates_{"Templates", "", false};
  std::optional<std::string> pending_;
};

}  // namespace engine
