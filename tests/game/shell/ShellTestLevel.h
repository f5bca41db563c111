#pragma once
// ShellTestLevel: the script of the shell tests' small level scenes (tests/assets/shell/scenes).
// Like a level's manager it writes the keeper's flags while it is created (the scene-load reset
// must overwrite them), records what it finds when it starts, and calls GameWin by name after
// `winAfterSeconds` of game time, as most levels schedule their win.
#include "engine/scene/Behaviour.h"

namespace game::testing {

class ShellTestLevel : public engine::Behaviour {
 public:
  float winAfterSeconds = -1.0f;  // below 0: never wins by itself

  bool pauseAtStart = true;
  bool timeStopAtStart = true;

  void Win();

  void Awake() override;
  void Start() override;
};

}  // namespace game::testing
