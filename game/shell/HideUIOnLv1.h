#pragma once
// HideUIOnLv1: an Image shown only once the first level of the catalogue has been won (or marked
// unlocked): its image is enabled exactly when "<first level>_Unlocked" is 1 in the store. It
// checks when it starts and, while enabled, at every scene load; the catalogue comes from the
// level state keeper each time. Without a catalogue, or with an empty one, the image is hidden.
#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/core/Event.h"
#include "game/shell/LevelDatabase.h"

namespace game {

class HideUIOnLv1 : public engine::Behaviour {
 public:
  std::shared_ptr<LevelDatabase> levelDatabase;  // the keeper's, taken at each check

  void CheckAndHide();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::EventConnection sceneLoaded_;
};

}  // namespace game
