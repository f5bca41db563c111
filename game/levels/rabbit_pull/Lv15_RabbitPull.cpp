/*
 * Turns a touch near the ears into a one-time rise and reports to the manager when it ends. Update
 * looks for the touch, PullUpImmediately marks the rabbit done and starts the tween, and OnUp runs
 * from the tween's completion. The rise and the wiggle keep separate handles, so ending one leaves
 * the other alone.
 */
#include "game/levels/rabbit_pull/Lv15_RabbitPull.h"

#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "engine/input/InputState.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/rabbit_pull/Lv15_GameManagere.h"
#include "game/shell/ShellCalls.h"
#include "game/shell/GameStateChecker.h"

namespace game {

using namespace engine;

const std::vector<int>& Lv15_RabbitPull::CheerSounds() {
  static const std::vector<int> sounds = {24, 25, 27, 28, 29};
  return sounds;
}

void Lv15_RabbitPull::Start() {
  startPos = transform().position();
  // Fixed once from the starting pose: at (2, 3) with up (0, 1) and a distance of 1 the target is
  // (2, 4). Later wiggles don't change it.
  targetPos = startPos + transform().up() * maxMoveDistance;
}

void Lv15_RabbitPull::Update() {
  if (isDone || !earPoint) return;
  const Camera* camera = Camera::main();
  if (!camera) return;
  const Vector3 ear = earPoint->position();
  for (const Touch& touch : Input().touches()) {
    // Only the frame a touch begins counts, so a finger sliding onto the ears does nothing.
    if (touch.phase != TouchPhase::Began) continue;
    const Vector3 world = camera->ScreenToWorldPoint(Vector3(touch.position.x, touch.position.y, 0.0f));
    if (Vector2::Distance(Vector2(world.x, world.y), Vector2(ear.x, ear.y)) <= touchRadius) {
      PullUpImmediately();
      return;
    }
  }
}

void Lv15_RabbitPull::PullUpImmediately() {
  // Set before the rise, so Update ignores further touches while the tween runs.
  isDone = true;
  moveTween.Kill();
  moveTween = Tween::Move(transform(), targetPos, kPopSeconds).SetEase(Ease::OutBack).OnComplete([self = Ref<Lv15_RabbitPull>(this)] {
    if (self) self->OnUp();
  });
}

void Lv15_RabbitPull::OnUp() {
  if (sprite) sprite->color.a = 1.0f;
  LogInfo("Ch?m tr�ng v� chui l�n!");
  const std::vector<int>& cheers = CheerSounds();
  PlaySfx(cheers[static_cast<size_t>(Random().Range(0, static_cast<int>(cheers.size())))]);
  // Asked only after the rise, so the win can't be scheduled before this rabbit is fully up.
  if (Lv15_GameManagere* manager = Lv15_GameManagere::Instance()) manager->CheckWinCondition();
  if (GameStateChecker* keeper = GameStateChecker::Instance()) keeper->EffectCorrect(transform(), kEffectOrder, kEffectScale);
}

void Lv15_RabbitPull::Wiggle(float seconds) {
  wiggle_.Kill(true);  // the last wiggle ends on the rabbit's rest angle
  wiggle_ = Tween::ShakeRotation(transform(), seconds, Vector3(0.0f, 0.0f, kWiggleDegrees), kWiggleVibrato, kWiggleRandomness)
                .SetEase(Ease::InOutSine);
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv15_RabbitPull>("Lv15_RabbitPull")
                                               .Base<Behaviour>()
                                               .Field("earPoint", &Lv15_RabbitPull::earPoint)
                                               .Field("touchRadius", &Lv15_RabbitPull::touchRadius)
                                               .Field("maxMoveDistance", &Lv15_RabbitPull::maxMoveDistance)
                                               .Field("sprite", &Lv15_RabbitPull::sprite);
}  // namespace

}  // namespace game
