/*
 * Plays the press as one endless sequence of shrink, grow, particle and wait, held in
 * clickSequence. Start records the rest scale that the sequence works from, so StartClickLoop
 * counts on Start having run. Update looks for the player's touch each frame, and StopClick ends
 * the loop.
 */
#include "game/shell/HandClickEffect.h"

#include "engine/scene/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "game/shell/PressOnLevel.h"

namespace game {

using namespace engine;

void HandClickEffect::Start() {
  originalScale = transform().localScale();
  if (autoStart) StartClickLoop();
}

void HandClickEffect::Update() {
  if (offAfterClick && PlayerTouchesLevel()) StopClick();
}

void HandClickEffect::StartClickLoop() {
  // A restart in mid-press would otherwise leave two sequences on one scale and begin from a
  // half-shrunk hand. With the defaults the hand shrinks for 0.2 s, grows for 0.2 s, plays the
  // particle at 0.4 s and waits 0.5 s, a cycle of 0.9 s.
  clickSequence.Kill();
  transform().SetLocalScale(originalScale);
  clickSequence = Sequence::Create();
  clickSequence.Append(Tween::Scale(transform(), originalScale * clickScale, clickDuration).SetEase(Ease::OutQuad))
      .Append(Tween::Scale(transform(), originalScale, clickDuration).SetEase(Ease::OutQuad))
      .AppendCallback([self = Ref<HandClickEffect>(this)] {
        // The callback holds a Ref and tests it, so it does nothing if the component is gone when
        // the sequence reaches this step.
        if (self) self->PlayClickParticle();
      })
      .AppendInterval(delayBetweenClicks)
      .SetLoops(TweenNode::kInfiniteLoops, LoopType::Restart);
}

void HandClickEffect::PlayClickParticle() {
  if (ParticleSystem* particle = clickParticle.Get()) particle->Play();
}

void HandClickEffect::StopClick() {
  // The sequence is ended explicitly and not left to the deactivation below.
  clickSequence.Kill();
  gameObject().SetActive(false);
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<HandClickEffect>("HandClickEffect")
                                               .Base<Behaviour>()
                                               .Field("clickScale", &HandClickEffect::clickScale)
                                               .Field("clickDuration", &HandClickEffect::clickDuration)
                                               .Field("delayBetweenClicks", &HandClickEffect::delayBetweenClicks)
                                               .Field("autoStart", &HandClickEffect::autoStart)
                                               .Field("offAfterClick", &HandClickEffect::offAfterClick)
                                               .Field("clickParticle", &HandClickEffect::clickParticle)
                                               .Method("StartClickLoop", &HandClickEffect::StartClickLoop)
                                               .Method("PlayClickParticle", &HandClickEffect::PlayClickParticle)
                                               .Method("StopClick", &HandClickEffect::StopClick);
}  // namespace

}  // namespace game
