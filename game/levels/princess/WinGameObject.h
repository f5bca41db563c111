#pragma once
// WinGameObject: the princess level's last word. When its object first runs (the dressing's
// finale shows it with the room), `torvane` drops `flyHeight` below its place at once and
// rises back in `flyDuration` (OutQuad); `delayWin` seconds after that first frame GameWin
// ends the level (skipped without the state keeper).
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace game {

class WinGameObject : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> torvane;  // the object that flies in
  float flyHeight = 5.0f;
  float flyDuration = 2.0f;
  float delayWin = 3.0f;

  void Start() override;
  void GameWin();
};

}  // namespace game
