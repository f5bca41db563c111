#pragma once
// SceneImageToggle: an Image hidden in the first two levels of the catalogue and shown in every
// other scene (the video badge of a button whose reward is free there). It checks when it
// starts and at every scene load from then until it is destroyed, whether or not its object is
// active; the catalogue comes from the level state keeper each time. A catalogue of fewer than
// two levels hides the image only in the levels it has; without a keeper or catalogue it is
// logged and the image left as it is.
#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/shell/LevelDatabase.h"

namespace game {

class SceneImageToggle : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> targetImage;        // its own image, taken when it starts
  std::shared_ptr<LevelDatabase> levelDatabase;  // the keeper's, taken at each check

  void CheckScene();

  void Start() override;
  void OnDestroy() override;

 private:
  engine::EventConnection sceneLoaded_;
};

}  // namespace game
