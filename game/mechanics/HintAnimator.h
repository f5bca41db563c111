#pragma once
// HintAnimator: an idle hint on an interface element. After hintIdleTime seconds of game time
// without a press or release on the element it plays one cycle of shakesPerCycle shakes (a
// sideways punch of hintShakeStrength local units with a pop to hintScaleIntensity and back),
// timeBetweenShakes apart, and starts counting again when the cycle ends; with the defaults a
// 1.0 s cycle every 4 s of idleness. It keeps quiet while the element's draggable (an IDraggable
// on the same object) is dragged. A press stops a playing cycle at once (every tween of the
// element is killed, which leaves it at the offset and scale it had reached) and restarts the
// clock; a release restarts the clock. The clock is the game's, so it stands still at a time
// scale of 0.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace game {

class IDraggable;

class HintAnimator : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  static constexpr int kShakeVibrato = 8;
  static constexpr float kShakeElasticity = 0.3f;

  bool enableHint = true;
  float hintIdleTime = 4.0f;           // seconds, 1..10
  int shakesPerCycle = 2;              // 1..5
  float hintAnimationDuration = 0.3f;  // seconds of one shake, 0..1
  float timeBetweenShakes = 0.4f;      // seconds, 0..1
  float hintShakeStrength = 15.0f;     // local units, 0..50
  float hintScaleIntensity = 1.15f;    // 1..2
  bool integrateWithDraggable = true;
  bool resetOnPointerInteraction = true;

  engine::Ref<engine::RectTransform> rectTransform;  // taken at creation
  float lastInteractionTime = 0.0f;                  // game time the idle clock started
  bool isHintActive = false;
  engine::Sequence hintSequence;
  engine::Ref<engine::Component> draggableComponent;  // an IDraggable on the same object
  bool isDraggableDetected = false;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

  void StartHintAnimation();
  void StopHintAnimation();
  void ResetHintTimer();
  void TriggerHint();
  void StopHint();
  void SetHintEnabled(bool enabled);

 private:
  bool MayStartCycle() const;
  void RestartIdleClock();
};

}  // namespace game
