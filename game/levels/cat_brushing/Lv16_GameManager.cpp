/*
 * Holds the level's single win sequence. CheckWin does not count hairs itself: it trusts its
 * caller, marks the level won, schedules Win and freezes play through the state checker, and Win
 * then ends the level.
 */
#include "game/levels/cat_brushing/Lv16_GameManager.h"

#include "engine/scene/InstanceRegistry.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "game/shell/ShellCalls.h"
#include "engine/scene/InstanceClaim.h"
#include "game/shell/GameStateChecker.h"

namespace game {

using namespace engine;

Lv16_GameManager* Lv16_GameManager::Instance() { return Instances().Get<Lv16_GameManager>(); }

void Lv16_GameManager::Awake() {
  if (!engine::ClaimInstance(*this, {engine::SecondCopy::RemovesItsObject})) return;
  // Against an empty list the brush head's first count, 1, is already not below 0.
  if (hairs.empty()) LogWarning(name() + ": Lv16_GameManager has no hairs listed, so it wins at the first hair taken");
}

void Lv16_GameManager::CheckWin() {
  // Keeps a repeated call from scheduling a second win.
  if (isWin) return;
  isWin = true;
  Invoke("Win", kWinDelay);
  if (GameStateChecker* keeper = GameStateChecker::Instance()) {
    keeper->timeStop = true;
    keeper->isPause = true;
  }
  if (effectWin) effectWin->Play();
}

void Lv16_GameManager::Win() {
  EndLevelAsWon(name());
  LogInfo("win winwin");
}

namespace {
// CheckWin invokes Win by its name, so the name registered here must match that string.
[[maybe_unused]] const auto registration = RegisterType<Lv16_GameManager>("Lv16_GameManager")
                                               .Base<Behaviour>()
                                               .Field("hairs", &Lv16_GameManager::hairs)
                                               .Field("effectWin", &Lv16_GameManager::effectWin)
                                               .Method("Win", &Lv16_GameManager::Win);
}  // namespace

}  // namespace game
