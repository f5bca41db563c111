#pragma once
// AnimatorController: the state machine an Animator runs, loaded from a JSON file:
//
//   { "parameters": [ { "name": "Cut", "type": "bool" }, { "name": "Hit", "type": "trigger" },
//                     { "name": "Speed", "type": "float", "default": 1 } ],
//     "defaultState": "Idle",
//     "states": [ { "name": "Idle", "clip": "animations/tube_idle.json" },
//                 { "name": "Run", "clip": "animations/tube_run.json", "speed": 2 } ],
//     "transitions": [
//       { "from": "Idle", "to": "Run", "conditions": [ { "parameter": "Cut", "mode": "If" } ] },
//       { "from": "Run", "to": "Idle", "exitTime": 1.0 },
//       { "from": "Any", "to": "Hit", "conditions": [ { "parameter": "Hit", "mode": "If" } ] } ] }
//
// Parameter types: bool, int, float, trigger (default false / 0). Condition modes: If and IfNot
// (bool, trigger), Greater and Less (int, float, against "threshold"), Equals and NotEqual (int).
// A transition with "exitTime" (normalised, 1 = the end of the clip's first pass) waits for the
// play head to pass it; one without needs a condition. The default state is the first unless
// named. A state without a clip plays nothing; its normalised time runs as for a one-second clip.
// Transitions are instant (no blending).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

class AnimationClip;

enum class AnimatorParameterType { Bool, Int, Float, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultValue = 0.0f;  // bools and triggers: 0 or 1
};

struct AnimatorCondition {
  int parameter = 0;  // index into parameters
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0.0f;
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<AnimationClip> clip;
  float speed = 1.0f;
};

struct AnimatorTransition {
  static constexpr int kAnyState = -1;
  int from = kAnyState;  // state index, or any state (never into the state it is in)
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;
};

class AnimatorController : public Asset {
 public:
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;  // any-state ones first, then in file order
  int defaultState = 0;

  // Index of the named state or parameter, or -1.
  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;
};

}  // namespace engine
