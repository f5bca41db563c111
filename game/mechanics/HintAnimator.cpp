/*
 * Waits for a stretch of idleness and then plays a shake sequence on the element. Update polls the
 * clock through MayStartCycle, and StartHintAnimation builds one Sequence for the whole cycle.
 * isHintActive blocks a second cycle until the sequence completes or is stopped. StopHintAnimation
 * does not touch lastInteractionTime, so a caller that wants a fresh wait restarts the clock
 * itself.
 */
#include "game/mechanics/HintAnimator.h"

#include "engine/scene/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/mechanics/IDraggable.h"
#include "engine/time/TimeState.h"

namespace game {

using namespace engine;

void HintAnimator::Awake() {
  rectTransform = dynamic_cast<RectTransform*>(&transform());
  if (!integrateWithDraggable) return;
  for (Component* component : gameObject().components()) {
    // IDraggable is not a Component, so the match is found by a cross-cast and stored as a
    // Component; MayStartCycle casts it back. The first match wins.
    if (dynamic_cast<IDraggable*>(component)) {
      draggableComponent = component;
      isDraggableDetected = true;
      return;
    }
  }
}

void HintAnimator::OnEnable() {
  // Time spent disabled does not count as idleness, since the clock starts over here.
  if (enableHint) ResetHintTimer();
}

void HintAnimator::Start() {
  if (enableHint) ResetHintTimer();
}

void HintAnimator::RestartIdleClock() { lastInteractionTime = static_cast<float>(Time().time); }

bool HintAnimator::MayStartCycle() const {
  if (!enableHint || isHintActive) return false;
  const auto* draggable = dynamic_cast<const IDraggable*>(draggableComponent.Get());
  // Without a draggable the cast gives null and nothing but the two flags above holds the hint
  // back.
  return !(draggable && draggable->IsDragging());
}

void HintAnimator::Update() {
  if (!MayStartCycle()) return;
  if (static_cast<float>(Time().time) - lastInteractionTime >= hintIdleTime) StartHintAnimation();
}

void HintAnimator::StartHintAnimation() {
  if (!MayStartCycle()) return;
  isHintActive = true;
  const float half = hintAnimationDuration * 0.5f;
  hintSequence = Sequence::Create();
  // Sequence time at which the current shake begins, needed because Insert takes an absolute time.
  // With the defaults the shakes run from 0 to 0.3 s and from 0.7 to 1.0 s, and the shrinks are
  // inserted at 0.15 and 0.85 s.
  float shakeStart = 0.0f;
  for (int shake = 0; shake < shakesPerCycle; ++shake) {
    if (shake > 0) {
      hintSequence.AppendInterval(timeBetweenShakes);
      shakeStart += timeBetweenShakes;
    }
    // Join starts the growth together with the tween appended last, so it has to follow the punch
    // directly.
    hintSequence
        .Append(Tween::PunchPosition(transform(), Vector3(hintShakeStrength, 0.0f, 0.0f), hintAnimationDuration,
                                     kShakeVibrato, kShakeElasticity))
        .Join(Tween::Scale(transform(), hintScaleIntensity, half).SetEase(Ease::OutBack))
        .Insert(shakeStart + half, Tween::Scale(transform(), 1.0f, half).SetEase(Ease::OutBounce));
    shakeStart += hintAnimationDuration;
  }
  // The callback holds a Ref and not a bare pointer, so a completion that arrives after the
  // component is gone does nothing.
  hintSequence.OnComplete([self = Ref<HintAnimator>(this)] {
    HintAnimator* hint = self.Get();
    if (!hint) return;
    hint->isHintActive = false;
    if (hint->enableHint) hint->RestartIdleClock();
  });
}

void HintAnimator::StopHintAnimation() {
  if (hintSequence.IsPlaying()) {
    hintSequence.Kill();
    hintSequence = Sequence();
  }
  // Runs even when no cycle is playing, so it also ends tweens that other code started on this
  // transform.
  Tween::KillAll(transform());
  isHintActive = false;
}

void HintAnimator::ResetHintTimer() {
  RestartIdleClock();
  isHintActive = false;
}

void HintAnimator::TriggerHint() {
  // Skips the idle wait only; a drag in progress still refuses the cycle inside
  // StartHintAnimation.
  if (enableHint && !isHintActive) StartHintAnimation();
}

void HintAnimator::StopHint() { StopHintAnimation(); }

void HintAnimator::SetHintEnabled(bool enabled) {
  enableHint = enabled;
  if (enabled) ResetHintTimer();
  else StopHintAnimation();
}

void HintAnimator::OnPointerDown(PointerEventData&) {
  if (!resetOnPointerInteraction || !enableHint) return;
  StopHintAnimation();
  RestartIdleClock();
}

void HintAnimator::OnPointerUp(PointerEventData&) {
  // Makes the wait count from the release: pressed at 10 s and released at 12 s, the element is
  // next due at 16 s by default, not at 14 s.
  if (resetOnPointerInteraction && enableHint) RestartIdleClock();
}

void HintAnimator::OnDisable() { StopHintAnimation(); }

void HintAnimator::OnDestroy() { StopHintAnimation(); }

namespace {
[[maybe_unused]] const auto registration = RegisterType<HintAnimator>("HintAnimator")
                                               .Base<Behaviour>()
                                               .Field("enableHint", &HintAnimator::enableHint)
                                               .Field("hintIdleTime", &HintAnimator::hintIdleTime)
                                               .Field("shakesPerCycle", &HintAnimator::shakesPerCycle)
                                               .Field("hintAnimationDuration", &HintAnimator::hintAnimationDuration)
                                               .Field("timeBetweenShakes", &HintAnimator::timeBetweenShakes)
                                               .Field("hintShakeStrength", &HintAnimator::hintShakeStrength)
                                               .Field("hintScaleIntensity", &HintAnimator::hintScaleIntensity)
                                               .Field("integrateWithDraggable", &HintAnimator::integrateWithDraggable)
                                               .Field("resetOnPointerInteraction", &HintAnimator::resetOnPointerInteraction)
                                               .Method("TriggerHint", &HintAnimator::TriggerHint)
                                               .Method("StopHint", &HintAnimator::StopHint)
                                               .Method("SetHintEnabled", &HintAnimator::SetHintEnabled);
}  // namespace

}  // namespace game
