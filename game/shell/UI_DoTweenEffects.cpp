/*
 * Starts up to three independent looping tweens on one element and then leaves them to the tween
 * engine; there is no per-frame code here. Waking finds the Image first and starts the effects
 * second, because the fade depends on that reference.
 */
#include "game/shell/UI_DoTweenEffects.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"

namespace game {

using namespace engine;

void UI_DoTweenEffects::Awake() {
  img = Ref<Image>(GetComponent<Image>());
  PlayEffect();
}

void UI_DoTweenEffects::PlayEffect() {
  if (scaleEffect) {
    // With Yoyo each loop is one way, so a full pulse lasts twice `duration`: 0.8 s with the
    // default 0.4 s.
    Tween::Scale(transform(), targetScale, duration).SetEase(ease).SetLoops(TweenNode::kInfiniteLoops, LoopType::Yoyo);
  }
  if (fadeEffect && img) {
    Tween::Fade(*img, targetAlpha, duration).SetEase(ease).SetLoops(TweenNode::kInfiniteLoops, LoopType::Yoyo);
  }
  if (rotateEffect) {
    // FastBeyond360 takes the angles as written: a target of 720 degrees makes two full turns,
    // where a shortest-way rotation would not move at all.
    Tween::Rotate(transform(), rotationAngle, duration, RotateMode::FastBeyond360)
        .SetEase(ease)
        .SetLoops(TweenNode::kInfiniteLoops, LoopType::Yoyo);
  }
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<UI_DoTweenEffects>("UI_DoTweenEffects")
                                               .Base<Behaviour>()
                                               .Field("duration", &UI_DoTweenEffects::duration)
                                               .Field("ease", &UI_DoTweenEffects::ease)
                                               .Field("scaleEffect", &UI_DoTweenEffects::scaleEffect)
                                               .Field("fadeEffect", &UI_DoTweenEffects::fadeEffect)
                                               .Field("rotateEffect", &UI_DoTweenEffects::rotateEffect)
                                               .Field("targetScale", &UI_DoTweenEffects::targetScale)
                                               .Field("targetAlpha", &UI_DoTweenEffects::targetAlpha)
                                               .Field("rotationAngle", &UI_DoTweenEffects::rotationAngle)
                                               .Method("PlayEffect", &UI_DoTweenEffects::PlayEffect);
}  // namespace

}  // namespace game
