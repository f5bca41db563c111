#pragma once
// SceneBasedImageSwitcher: an Image that shows a picture per scene. `sceneImagePairs` maps
// scene names to sprites (the first pair of a name wins). While enabled it follows the active
// scene: at enable and at every change of the active scene, a scene with a pair shows its
// sprite (the object activated, the image enabled); any other scene disables the image.
// Without an Image on its object it logs an error at creation and changes nothing.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace game {

struct SceneImagePair {
  std::string sceneName;
  std::shared_ptr<engine::Sprite> image;
};

class SceneBasedImageSwitcher : public engine::Behaviour {
 public:
  std::vector<SceneImagePair> sceneImagePairs;
  std::unordered_map<std::string, std::shared_ptr<engine::Sprite>> sceneImageDict;  // built on creation
  engine::Ref<engine::Image> imageComponent;                                        // its own image

  void UpdateImageBasedOnScene();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::EventConnection activeSceneChanged_;
};

}  // namespace game
