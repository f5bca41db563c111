/*
 * Appends the closing part of a moving hand's loop to a sequence that already holds the motion,
 * then sets the whole to repeat. The registration at the end exposes the timing fields and
 * SetupGuideLoop by name.
 */
#include "game/shell/FadingHandGuide.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/tween/RenderTweens.h"

namespace game {

using namespace engine;

// At the default timings this adds 0.5 + 0.3 + 0.5 + 0.1 = 1.4 s after the motion. `restartPoint`
// must hold a callable, since each pass calls it again.
void FadingHandGuide::LoopWithFadeBack(std::function<Vector3()> restartPoint) {
  // Without a renderer the hand keeps the rhythm of its fades, so the motion times stay.
  const auto fade = [this](float alpha) {
    if (SpriteRenderer* hand = spriteRenderer.Get()) guideSequence.Append(Tween::Fade(*hand, alpha, fadeDuration));
    else guideSequence.AppendInterval(fadeDuration);
  };
  fade(0.0f);
  // The jump falls between the two fades, so the hand is not seen moving back. The callback
  // outlives this call, so it owns `restartPoint` and checks a Ref.
  guideSequence.AppendInterval(delayBetweenLoops)
      .AppendCallback([self = Ref<FadingHandGuide>(this), restartPoint = std::move(restartPoint)] {
        if (self) self->transform().SetPosition(restartPoint());
      });
  fade(1.0f);
  guideSequence.AppendInterval(kPauseAfterFadeIn);
  LoopForEver();
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<FadingHandGuide>("FadingHandGuide")
                                               .Base<HandGuide>()
                                               .Field("moveDuration", &FadingHandGuide::moveDuration)
                                               .Field("fadeDuration", &FadingHandGuide::fadeDuration)
                                               .Field("delayBetweenLoops", &FadingHandGuide::delayBetweenLoops)
                                               .Field("timeDelayStartGuide", &FadingHandGuide::timeDelayStartGuide)
                                               .Field("offGuideAfterClick", &FadingHandGuide::offGuideAfterClick)
                                               .Method("SetupGuideLoop", &FadingHandGuide::SetupGuideLoop);
}  // namespace

}  // namespace game
