/*
 * Watches the ribs and runs the ending of the level. The ribs call in through Instance: a press
 * uses ResetAllDragging, and a finished rib uses UnlockNextWing. Update polls the ribs' real
 * angles instead of counting those calls, and on the first complete frame it sets gameWon and
 * schedules PlaySpine and Win by name. Clearing canRotation is what stops the ribs, since they
 * read it before turning.
 */
#include "game/levels/fan_ribs/Lv11_CheckWin.h"

#include "engine/scene/InstanceRegistry.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "game/shell/ShellCalls.h"
#include "engine/scene/InstanceClaim.h"
#include "game/shell/GameStateChecker.h"
#include "game/mechanics/PictureFinishedLog.h"

namespace game {

using namespace engine;

// Can be null, so the ribs test it before each use.
Lv11_CheckWin* Lv11_CheckWin::Instance() { return Instances().Get<Lv11_CheckWin>(); }

void Lv11_CheckWin::Awake() { engine::ClaimInstance(*this, {engine::SecondCopy::RemovesItsObject}); }

bool Lv11_CheckWin::CheckAllWingsCorrect() const {
  for (const Ref<Lv11_RotatingCircle>& rib : wing) {
    // An empty entry in the list counts as not correct, so it keeps the level from being won.
    if (!rib || !rib->CheckCorrect()) return false;
  }
  return true;
}

void Lv11_CheckWin::ResetAllDragging() {
  for (const Ref<Lv11_RotatingCircle>& rib : wing) {
    if (rib && rib->isDragging()) rib->ResetDragging();
  }
}

void Lv11_CheckWin::UnlockNextWing() {
  // With three ribs and a start of 1, the first finish frees wing[1], the second wing[2], and the
  // third finds index 3 and returns. An empty entry is still stepped over.
  if (currentIndexWings < 0 || currentIndexWings >= static_cast<int>(wing.size())) return;
  if (Lv11_RotatingCircle* next = wing[static_cast<size_t>(currentIndexWings)].Get()) next->Unlock();
  ++currentIndexWings;
}

void Lv11_CheckWin::Update() {
  // gameWon lets the ending start once; without it each later frame would schedule it again.
  if (gameWon || !CheckAllWingsCorrect()) return;
  canRotation = false;
  gameWon = true;
  if (GameStateChecker* keeper = GameStateChecker::Instance()) keeper->timeStop = true;
  PlaySfx(kCompleteSound);
  // Both delays count from this moment, so Win follows PlaySpine by 2 s, not by 4.75 s.
  Invoke("PlaySpine", kSpineDelaySeconds);
  Invoke("Win", kWinDelaySeconds);
  if (ParticleSystem* effect = winEffect.Get()) effect->Play();
}

void Lv11_CheckWin::PlaySpine() {
  if (Skeleton* character = skeletonAnimation.Get()) {
    // The object starts inactive, so it is switched on before its scale and animation are started.
    character->gameObject().SetActive(true);
    Tween::Scale(character->transform(), kCharacterScale, 0.5f).SetEase(Ease::OutBack);
    character->SetAnimation(0, kAnimation, false);
  } else {
    LogWarning(name() + ": Lv11_CheckWin has no skeletonAnimation, so no character comes out of the fan");
  }
  if (GameObject* fan = handfan.Get()) {
    Tween::Scale(fan->transform(), 0.0f, 1.0f).SetEase(Ease::OutBack);
    if (GameStateChecker* keeper = GameStateChecker::Instance()) {
      keeper->EffectCorrect(fan->transform(), kFanEffectLayer, kFanEffectScale);
    }
  }
  PlaySfx(kCorrectSound);
  PlaySfx(kCompleteSound);
}

void Lv11_CheckWin::Win() {
  LogInfo(kPictureFinishedLog);
  EndLevelAsWon("Lv11");
}

namespace {
// PlaySpine and Win are scheduled by these strings, so a renamed method needs its Invoke call
// changed too.
[[maybe_unused]] const auto registration = RegisterType<Lv11_CheckWin>("Lv11_CheckWin")
                                               .Base<Behaviour>()
                                               .Field("wing", &Lv11_CheckWin::wing)
                                               .Field("skeletonAnimation", &Lv11_CheckWin::skeletonAnimation)
                                               .Field("handfan", &Lv11_CheckWin::handfan)
                                               .Field("winEffect", &Lv11_CheckWin::winEffect)
                                               .Field("canRotation", &Lv11_CheckWin::canRotation)
                                               .Field("currentIndexWings", &Lv11_CheckWin::currentIndexWings)
                                               .Method("PlaySpine", &Lv11_CheckWin::PlaySpine)
                                               .Method("Win", &Lv11_CheckWin::Win);
}  // namespace

}  // namespace game
