/*
 * Splits a scene switch in two: LoadScene checks the name and records it, and PerformPendingLoad
 * later tears the active scene down and builds the recorded one. Until then the old scene stays in
 * place, and a second LoadScene replaces the first request.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"

namespace engine {

// Starts with an empty running scene, so active_ is never null and objects have a home before the
// first load.
SceneManager::SceneManager(World& world, std::string scenesDirectory)
    : world_(world),
      scenesDirectory_(std::move(scenesDirectory)),
      active_(std::make_unique<Scene>("Untitled", "", true)) {
  ScanBuildList();
}

SceneManager::~SceneManager() = default;

void SceneManager::ScanBuildList() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(scenesDirectory_, error)) {
    if (entry.path().extension() == ".json") buildList_.push_back(entry.path().stem().string());
  }
  if (error) LogWarning("No scenes found: can't read " + scenesDirectory_ + " (" + error.message() + ")");
  // Directory order is unspecified, so the sort is what makes a scene's build index repeatable.
  std::sort(buildList_.begin(), buildList_.end());
}

bool SceneManager::HasScene(std::string_view name) const {
  return std::find(buildList_.begin(), buildList_.end(), name) != buildList_.end();
}

bool SceneManager::LoadScene(std::string_view name) {
  if (!HasScene(name)) {
    LogError("Scene '" + std::string(name) +
             "' couldn't be loaded because it is not in assets/scenes/ (the build list)");
    return false;
  }
  pending_ = std::string(name);
  return true;
}

// Takes the front root until none is left rather than iterating, since destroying a tree alters
// roots_.
void SceneManager::UnloadObjectsOf(Scene& scene) {
  sceneUnloading.Invoke(scene);
  while (!scene.roots_.empty()) world_.lifecycle.DestroyTree(scene.roots_.front()->gameObject());
}

void SceneManager::PerformPendingLoad() {
  if (!pending_) return;
  const std::string name = *pending_;
  // Cleared before the old scene is torn down, so a LoadScene called during the switch is kept as
  // the next request instead of being wiped.
  pending_.reset();
  UnloadObjectsOf(*active_);
  const std::string path = "scenes/" + name + ".json";
  active_ = std::make_unique<Scene>(name, path, true);
  active_->buildIndex_ = static_cast<int>(
      std::find(buildList_.begin(), buildList_.end(), name) - buildList_.begin());
  if (!LoadSceneFile(world_, path, *active_)) {
    LogError("Scene '" + name + "' failed to load; it stays empty");
  }
  activeSceneChanged.Invoke(*active_);
  sceneLoaded.Invoke(*active_);
  // Now that the new scene holds what it shares with the old one, the rest can go.
  world_.assets.ReleaseUnused();
}

void SceneManager::UnloadAll() {
  UnloadObjectsOf(*active_);
  UnloadObjectsOf(persistent_);
  UnloadObjectsOf(templates_);
}

void SceneManager::MoveToPersistent(GameObject& object) {
  if (object.transform().parent()) {
    LogWarning("DontDestroyOnLoad only works for root objects: '" + object.name() +
               "' is moved to the root first");
  }
  object.PlaceInScene(persistent_);
}

}  // namespace engine
