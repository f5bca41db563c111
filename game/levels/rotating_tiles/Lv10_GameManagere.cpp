/*
 * Nudges an idle player and stages the end of the level. While gameWon is false, Update counts
 * idle time in timeCounter, which presses on the tiles set back to 0, and a full interval nudges a
 * wrong tile. PlayFinale starts the effects and leaves the end of the level to the video's
 * onFinished. An unset effect, root or picture is skipped, so the scene may leave them out.
 */
#include "game/levels/rotating_tiles/Lv10_GameManagere.h"

#include <vector>

#include "engine/scene/InstanceClaim.h"
#include "engine/scene/InstanceRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/TimeState.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/shell/ShellCalls.h"
#include "game/shell/GameStateChecker.h"

namespace game {

using namespace engine;

Lv10_GameManagere* Lv10_GameManagere::Instance() { return Instances().Get<Lv10_GameManagere>(); }

void Lv10_GameManagere::Awake() {
  TilePicture::Awake();
  engine::ClaimInstance(*this, {engine::SecondCopy::StaysAside});
  if (VideoFinale* finale = videoFinale.Get()) {
    // The picture ends the level itself, once the video has faded out.
    finale->callGameWin = false;
    // With callGameWin off, this listener is what brings WinGame once the video has finished.
    finale->onFinished.AddListener(Ref<Object>(this), [this] { WinGame(); });
  }
}

void Lv10_GameManagere::Update() {
  if (gameWon) return;
  timeCounter += Time().deltaTime;
  if (timeCounter < popupInterval) return;
  // Set to 0 and not reduced by the interval: at 3 s, a count of 3.02 drops the 0.02, and one very
  // long frame gives one nudge, not several.
  timeCounter = 0.0f;
  ShowHintPopup();
}

void Lv10_GameManagere::ShowHintPopup() {
  std::vector<SquareTile*> wrong;
  for (const Ref<SquareTile>& tile : allTiles) {
    // The angle is read live, so a tile in the middle of a turn can count as wrong.
    if (tile && !tile->IsCorrectRotation()) wrong.push_back(tile.Get());
  }
  // An empty list has no valid index for the draw below; with three wrong tiles it must give 0, 1
  // or 2.
  if (wrong.empty()) return;
  SquareTile& chosen = *wrong[static_cast<size_t>(Random().Range(0, static_cast<int>(wrong.size())))];
  Tween::PunchScale(chosen.transform(), Vector3(kNudgeScale, kNudgeScale, kNudgeScale), kNudgeSeconds, 4, 0.6f);
}

void Lv10_GameManagere::PlayFinale() {
  if (ParticleSystem* effect = effectWin.Get()) effect->Play();
  if (Transform* root = rootObject.Get()) {
    Tween::ShakePosition(*root, kShakeSeconds, Vector3(0.5f, 0.5f, 0.0f), 10, 90.0f, true);
  }
  if (SpriteRenderer* picture = spriteRenderer.Get()) {
    // Made transparent first, so the fade starts from 0 whatever alpha the scene gave the picture.
    picture->color.a = 0.0f;
    Tween::Fade(*picture, 1.0f, duration);
  }
  if (VideoFinale* finale = videoFinale.Get()) {
    finale->StartFinale();
  } else {
    LogWarning(name() + ": no videoFinale set in the scene, so the level is won without its video");
    // Without a video no onFinished comes, so the win is scheduled here.
    Invoke("WinGame", 0.0f);
  }
  PlaySfx(kCompleteSound);
  if (GameStateChecker* keeper = GameStateChecker::Instance()) {
    keeper->timeStop = true;
    // SquareTile::RotateTile refuses turns while isPause is set, so a tap cannot turn a tile out
    // of place during the finale.
    keeper->isPause = true;
  }
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv10_GameManagere>("Lv10_GameManagere")
                                               .Base<TilePicture>()
                                               .Field("effectWin", &Lv10_GameManagere::effectWin)
                                               .Field("rootObject", &Lv10_GameManagere::rootObject)
                                               .Field("spriteRenderer", &Lv10_GameManagere::spriteRenderer)
                                               .Field("duration", &Lv10_GameManagere::duration)
                                               .Field("videoFinale", &Lv10_GameManagere::videoFinale)
                                               .Field("timeCounter", &Lv10_GameManagere::timeCounter)
                                               .Field("popupInterval", &Lv10_GameManagere::popupInterval)
                                               .Method("ShowHintPopup", &Lv10_GameManagere::ShowHintPopup);
}  // namespace

}  // namespace game
