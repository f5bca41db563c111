#pragma once
// UI_DoTweenEffects: an endless attention pulse for an interface element, started when the
// object is created. Each effect that is on goes from the element's current value to its target
// over `duration` seconds with `ease` and back, for ever (game time): the local scale to
// `targetScale`, the own Image's alpha to `targetAlpha` (skipped without an Image), and the
// rotation to the Euler angles `rotationAngle` (degrees, turns beyond 360 kept). The three run
// at once.
#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/core/Ease.h"
#include "engine/ui/Image.h"

namespace game {

class UI_DoTweenEffects : public engine::Behaviour {
 public:
  float duration = 0.4f;
  engine::Ease ease = engine::Ease::OutQuad;
  bool scaleEffect = true;
  bool fadeEffect = true;
  bool rotateEffect = false;
  engine::Vector3 targetScale{1.2f, 1.2f, 1.0f};
  float targetAlpha = 0.3f;
  engine::Vector3 rotationAngle{0.0f, 0.0f, 30.0f};
  engine::Ref<engine::Image> img;  // its own image, taken on creation

  void PlayEffect();

  void Awake() override;
};

}  // namespace game
