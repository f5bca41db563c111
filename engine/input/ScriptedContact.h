#pragma once
// One contact event of an input script, after drags and taps were expanded.
#include "engine/core/Vector2.h"

namespace engine {

struct ScriptedContact {
  enum class Kind { Down, Move, Up };

  double time;  // seconds of unscaled time since the start
  Kind kind;
  int fingerId;
  Vector2 point;  // screen pixels (bottom-left origin), or world units when `world`
  bool world;
  int step;  // the file's step it comes from, counted from 1, for messages
};

}  // namespace engine
