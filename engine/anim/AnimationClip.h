#pragma once
// AnimationClip: keyframed properties of an object and its children, with events, loaded from a
// JSON file (any path under assets/, by convention assets/animations/):
//
//   { "length": 1.0, "loop": true,
//     "curves": [ { "path": "Arm", "property": "rotation.z", "keys": [[0, 0], [0.5, 30], [1, 0]] } ],
//     "events": [ { "time": 0.5, "function": "OnStep", "int": 2 } ] }
//
// `length` defaults to the last key or event; `loop` to false. AnimationDataReader.h has the
// curve and event forms, PropertyCurve.h the properties. A clip is shared by everything that
// plays it: it holds no play state.
#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/PropertyCurve.h"
#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"

namespace engine {

class AnimationDataReader;
class GameObject;

class AnimationClip : public Asset {
 public:
  float length = 0.0f;  // seconds of one pass
  bool loop = false;
  std::vector<PropertyCurve> curves;
  std::vector<AnimationEvent> events;  // by time

  // The time within the clip after playing `seconds`: wrapped when looping, else held at the end.
  float ClipTime(double seconds) const;
  // Calls the events the play head passes going from `fromSeconds` to `toSeconds` (exclusive,
  // inclusive; seconds since the clip started, so a looping clip repeats its events every
  // loop) on `receiver`, stopping if it is destroyed. An event nobody receives is logged.
  void FireEvents(double fromSeconds, double toSeconds, const Ref<GameObject>& receiver) const;

  // A clip from a file's JSON (`where` locates it in the file); problems are logged and left out.
  static std::shared_ptr<AnimationClip> Read(const nlohmann::json& data, AnimationDataReader& reader,
                                             std::string_view where, const char* targetKey);
};

}  // namespace engine
