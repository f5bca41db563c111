#pragma once
// AnimationEvent: a method called by name (through the type registry, on every component of the
// animated object that has it) when a clip's play head passes `time`.
#include <string>

#include "engine/scene/MethodArgument.h"

namespace engine {

struct AnimationEvent {
  float time = 0.0f;  // seconds from the start of the clip
  std::string functionName;
  MethodArgument argument;
};

}  // namespace engine
