#pragma once
// HandClickEffect: a tutorial hand that presses in place: its object shrinks to
// `originalScale` × `clickScale` and grows back (`clickDuration` each way, OutQuad), plays
// `clickParticle` when one is set, waits `delayBetweenClicks`, and presses again, for ever.
// `originalScale` is the local scale the object has when it starts; with `autoStart` the press
// loop starts then, with no delay. With `offAfterClick` the first touch (or press of the primary
// button) stops it for good, as the moving guides do; off by default, so it keeps pressing while
// the player plays. Seconds of game time: a time scale of 0 holds it.
#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Sequence.h"

namespace game {

class HandClickEffect : public engine::Behaviour {
 public:
  float clickScale = 0.9f;
  float clickDuration = 0.2f;
  float delayBetweenClicks = 0.5f;
  bool autoStart = true;
  bool offAfterClick = false;
  engine::Ref<engine::ParticleSystem> clickParticle;  // optional
  engine::Vector3 originalScale{1.0f, 1.0f, 1.0f};
  engine::Sequence clickSequence;

  // Puts the object back at originalScale and (re)starts the press loop.
  void StartClickLoop();
  void PlayClickParticle();
  // Kills the loop and deactivates the object.
  void StopClick();

  void Start() override;
  void Update() override;
};

}  // namespace game
