#pragma once
// AnimationModule: the engine module that advances animators and skeletons at step 7 of the
// frame (LateAdvance). Components join it while active and enabled (AnimatedBehaviour does this).
// One enabled during the step waits for the next frame.
#include <vector>

#include "engine/runtime/Module.h"
#include "engine/core/Ref.h"
#include "engine/time/TimeState.h"

namespace engine {

class AnimatedBehaviour;

class AnimationModule final : public Module {
 public:
  explicit AnimationModule(const TimeState& time) : time_(time) {}

  // The module of the running Runtime; null when none runs.
  static AnimationModule* Current();

  void Add(AnimatedBehaviour& animated);
  void Remove(const AnimatedBehaviour& animated);
  void LateAdvance() override;

 private:
  const TimeState& time_;
  std::vector<Ref<AnimatedBehaviour>> animated_;
};

}  // namespace engine
