#pragma once
// AnimatedBehaviour: the base of components the animation module moves on at step 7 of the
// frame (after LateUpdate): Animator and the skeletons. While active and enabled a component is
// advanced once a frame, in the order they were enabled. A subclass that overrides OnEnable or
// OnDisable calls this class's as well.
#include "engine/scene/Behaviour.h"
#include "engine/time/TimeState.h"

namespace engine {

class AnimatedBehaviour : public Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;

  // Moves on by this frame's time; each kind picks scaled or unscaled time.
  virtual void Advance(const TimeState& time) = 0;
};

}  // namespace engine
