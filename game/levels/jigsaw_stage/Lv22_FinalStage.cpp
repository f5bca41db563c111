/*
 * Turns one tap into the end of the level: the tap sets isOpen, plays its effects and schedules
 * Win by name. GameStateChecker can block the tap through isPause, but without one the tap still
 * opens and wins.
 */
#include "game/levels/jigsaw_stage/Lv22_FinalStage.h"

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "game/shell/AudioManager.h"
#include "game/shell/GameStateChecker.h"
#include "game/shell/ShellCalls.h"

namespace game {

using namespace engine;

void Lv22_FinalStage::OnMouseDown() {
  GameStateChecker* keeper = GameStateChecker::Instance();
  if (isOpen || (keeper && keeper->isPause)) return;
  // Set before anything else, so a second tap during the delay cannot schedule Win twice.
  isOpen = true;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(kOpenSound);
  Tween::PunchScale(transform(), Vector3(0.3f, 0.3f, 0.0f), 0.4f);
  if (keeper) {
    keeper->EffectCorrect(transform(), kEffectOrder, kEffectScale);
    keeper->timeStop = true;
  }
  Invoke("Win", kWinDelaySeconds);
}

void Lv22_FinalStage::Win() {
  EndLevelAsWon(name());
}

namespace {
[[maybe_unused]] const auto registration =
    RegisterType<Lv22_FinalStage>("Lv22_FinalStage").Base<Behaviour>().Method("Win", &Lv22_FinalStage::Win);
}  // namespace

}  // namespace game
