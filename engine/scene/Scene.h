#pragma once
// Scene: one loaded scene file's objects (or the persistent scene of DontDestroyOnLoad, or the
// template scene that holds prefab templates). Objects of a scene that is not running are
// never active in their hierarchy, so no hook runs on a template.
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

class Scene {
 public:
  Scene(std::string name, std::string path, bool running) noexcept
      : name_(std::move(name)), path_(std::move(path)), running_(running) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  const std::string& path() const { return path_; }  // asset path, "" for built-in scenes
  int buildIndex() const { return buildIndex_; }
  bool isRunning() const { return running_; }

  std::vector<GameObject*> GetRootGameObjects() const;
  int rootCount() const { return static_cast<int>(roots_.size()); }

 private:
  friend class SceneManager;
  friend class Lifecycle;
  friend class Transform;
  friend class GameObject;
  std::string name_;
  std::string path_;
  int buildIndex_ = -1;
  bool running_ = true;
  std::vector<Transform*> roots_;
};

}  // namespace engine
