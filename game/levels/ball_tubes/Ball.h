#pragma once
// Ball: one coloured ball of the ball sort tubes level. Two balls match when their colour keys
// are equal strings (exact, case-sensitive). The ball carries no collider, so a tap at a tube
// always finds the tube.
#include <string>

#include "engine/scene/Behaviour.h"

namespace game {

class Ball : public engine::Behaviour {
 public:
  std::string ballColor;
};

}  // namespace game
