/*
 * Decides the level from the bins' isDone flags. Each bin that is confirmed calls
 * CheckWinCondition; once all are done, it sets the state checker's timeStop and isPause and
 * schedules WinGame, which ends the level.
 */
#include "game/levels/ball_bins/Lv32_GameManager.h"

#include <algorithm>

#include "engine/scene/InstanceClaim.h"
#include "engine/scene/InstanceRegistry.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "game/shell/ShellCalls.h"
#include "game/shell/GameStateChecker.h"

namespace game {

using namespace engine;

Lv32_GameManager* Lv32_GameManager::Instance() { return Instances().Get<Lv32_GameManager>(); }

void Lv32_GameManager::Awake() {
  engine::ClaimInstance(*this, {engine::SecondCopy::Replaces});
  if (bins.empty()) LogWarning(name() + ": Lv32_GameManager has no bins set in the scene, so it cannot be won");
}

void Lv32_GameManager::CheckWinCondition() {
  // isWin keeps a later confirmation from scheduling WinGame twice. The empty test is needed
  // because all_of over no bins is true.
  if (isWin || bins.empty()) return;
  // With two of three bins done this returns; an unset reference counts as not done.
  if (!std::all_of(bins.begin(), bins.end(), [](const Ref<CheckBall>& bin) { return bin && bin->isDone; })) return;
  if (GameStateChecker* keeper = GameStateChecker::Instance()) {
    keeper->timeStop = true;
    keeper->isPause = true;
  }
  Invoke("WinGame", kWinDelaySeconds);
  isWin = true;
}

void Lv32_GameManager::WinGame() {
  LogInfo("You Win!");
  EndLevelAsWon(name());
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv32_GameManager>("Lv32_GameManager")
                                               .Base<Behaviour>()
                                               .Field("bins", &Lv32_GameManager::bins)
                                               .Method("WinGame", &Lv32_GameManager::WinGame);
}  // namespace

}  // namespace game
