#pragma once
// Scene: one loaded scene file's objects (or the persistent scene of DontDestroyOnLoad, or the
// template scene that holds prefab templates). Objects of a scene that is not running are
// never active in their hierarchy, so no hook runs on a template.
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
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

  // What a level keeps across its objects while it is played (the sorting order for the next
  // picked-up piece, a count of finished parts): one T per scene, value-initialised on first
  // use, reached from any of its objects as gameObject().scene()->State<T>(). Every load makes
  // a new Scene, so a second play of the level starts from a new T. This is the place for such
  // values; a static would carry them into the next play. Take the reference anew in each call:
  // it goes with the scene.
  template <class T>
  T& State() {
    std::shared_ptr<void>& slot = state_[typeid(T)];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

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
  std::unordered_map<std::type_index, std::shared_ptr<void>> state_;
};

}  // namespace engine
