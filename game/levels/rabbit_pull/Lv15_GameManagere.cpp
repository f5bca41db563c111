/*
 * Runs the level's hint timer and decides when it is won. Update counts down to a hint, while each
 * rabbit calls CheckWinCondition once it is up. The win has two stages: winScheduled_ blocks a
 * second schedule at once, and gameWon follows when the delayed WinGame ends the level.
 */
#include "game/levels/rabbit_pull/Lv15_GameManagere.h"

#include <algorithm>

#include "engine/scene/InstanceRegistry.h"
#include "engine/core/RandomSource.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/TimeState.h"
#include "game/shell/ShellCalls.h"
#include "engine/scene/InstanceClaim.h"
#include "game/shell/GameStateChecker.h"

namespace game {

using namespace engine;

Lv15_GameManagere* Lv15_GameManagere::Instance() { return Instances().Get<Lv15_GameManagere>(); }

void Lv15_GameManagere::Awake() { engine::ClaimInstance(*this, {engine::SecondCopy::RemovesItsObject}); }

// Takes the interval from the scene, so the first hint comes after one full interval.
void Lv15_GameManagere::Start() { hintTimer = hintInterval; }

void Lv15_GameManagere::Update() {
  const GameStateChecker* keeper = GameStateChecker::Instance();
  if (gameWon || !keeper || keeper->timeStop) return;
  hintTimer -= Time().deltaTime;
  if (hintTimer > 0.0f) return;
  TriggerRandomTileHint();
  hintTimer = hintInterval;
}

void Lv15_GameManagere::TriggerRandomTileHint() {
  PlaySfx(kHintSound);
  std::vector<Lv15_RabbitPull*> hidden;
  for (const Ref<Lv15_RabbitPull>& rabbit : allTiles) {
    // Rabbits still rising are already done, so they get no hint.
    if (rabbit && !rabbit->isDone) hidden.push_back(rabbit.Get());
  }
  if (hidden.empty()) return;
  hidden[static_cast<size_t>(Random().Range(0, static_cast<int>(hidden.size())))]->Wiggle(kHintWiggleSeconds);
}

void Lv15_GameManagere::CheckWinCondition() {
  if (winScheduled_) return;
  // Two rabbits touched almost together are both done when the first lands: that one schedules the
  // win and the second is stopped by winScheduled_. A missing entry counts as not done.
  if (!std::ranges::all_of(allTiles, [](const Ref<Lv15_RabbitPull>& rabbit) { return rabbit && rabbit->isDone; })) return;
  winScheduled_ = true;
  if (GameStateChecker* keeper = GameStateChecker::Instance()) keeper->timeStop = true;
  ShakeAllBeforeWin();
  Invoke("WinGame", kWinDelaySeconds);
}

void Lv15_GameManagere::ShakeAllBeforeWin() {
  for (const Ref<Lv15_RabbitPull>& rabbit : allTiles) {
    if (rabbit) rabbit->Wiggle(kWinWiggleSeconds);
  }
  PlaySfx(kHintSound);
}

void Lv15_GameManagere::WinGame() {
  gameWon = true;
  EndLevelAsWon(name());
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv15_GameManagere>("Lv15_GameManagere")
                                               .Base<Behaviour>()
                                               .Field("allTiles", &Lv15_GameManagere::allTiles)
                                               .Field("hintInterval", &Lv15_GameManagere::hintInterval)
                                               .Method("WinGame", &Lv15_GameManagere::WinGame);
}  // namespace

}  // namespace game
