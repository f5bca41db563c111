#pragma once
// Lv15_RabbitPull: a rabbit of the rabbit pull level, hiding in its burrow with only its ears
// showing. A touch that begins within touchRadius (x-y, inclusive) of earPoint pops it up: it is
// done at once (no more touches), rises by maxMoveDistance along its own up direction (0.4 s,
// OutBack) and, once up, turns fully opaque, logs, cheers (one of the effects 24, 25, 27, 28, 29
// at random), tells the manager and bursts (EffectCorrect, order 10, scale 2.5). The rabbits read
// the touches themselves, whatever the pause flag says (the mouse is a touch too).
//
// Wiggle is the hint's and the win's shake of the rabbit (a fading relative shake about z, 10
// degrees, vibrato 6, InOutSine). A new wiggle ends only the last wiggle, never the rise, so a
// rabbit on its way up when a wiggle comes still gets all the way up.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class Lv15_RabbitPull : public engine::Behaviour {
 public:
  static constexpr float kPopSeconds = 0.4f;
  static constexpr int kEffectOrder = 10;
  static constexpr float kEffectScale = 2.5f;
  static constexpr float kWiggleDegrees = 10.0f;
  static constexpr int kWiggleVibrato = 6;
  static constexpr float kWiggleRandomness = 90.0f;
  static const std::vector<int>& CheerSounds();  // 24, 25, 27, 28, 29

  engine::Ref<engine::Transform> earPoint;
  float touchRadius = 1.0f;
  float maxMoveDistance = 1.0f;
  engine::Ref<engine::SpriteRenderer> sprite;
  bool isDone = false;
  engine::Vector3 startPos;
  engine::Vector3 targetPos;
  engine::TweenHandle moveTween;

  void Start() override;
  void Update() override;
  void PullUpImmediately();
  void Wiggle(float seconds);

 private:
  void OnUp();

  engine::TweenHandle wiggle_;
};

}  // namespace game
