/*
 * Ends the level on a fixed delay and not on a signal from the finale object, so WinGame is
 * scheduled even when timelineWin is unset. Without a GameStateChecker the clock and pause steps
 * are skipped and the rest still runs.
 */
#include "game/levels/rotating_tiles/Lv18_GameManagere.h"

#include "engine/scene/InstanceClaim.h"
#include "engine/scene/InstanceRegistry.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "game/shell/ShellCalls.h"
#include "game/shell/GameStateChecker.h"

namespace game {

using namespace engine;

Lv18_GameManagere* Lv18_GameManagere::Instance() { return Instances().Get<Lv18_GameManagere>(); }

void Lv18_GameManagere::Awake() {
  TilePicture::Awake();
  engine::ClaimInstance(*this, {engine::SecondCopy::StaysAside});
  if (!timelineWin) LogWarning(name() + ": no timelineWin set in the scene, so the finished picture shows nothing");
}

void Lv18_GameManagere::PlayFinale() {
  Invoke("WinGame", kWinDelaySeconds);
  GameStateChecker* keeper = GameStateChecker::Instance();
  if (keeper) keeper->timeStop = true;
  PlaySfx(kCompleteSound);
  if (GameObject* finale = timelineWin.Get()) finale->SetActive(true);
  // From here on SquareTile::RotateTile refuses turns, so taps cannot spoil the finished picture
  // while the delay runs.
  if (keeper) keeper->isPause = true;
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv18_GameManagere>("Lv18_GameManagere")
                                               .Base<TilePicture>()
                                               .Field("timelineWin", &Lv18_GameManagere::timelineWin);
}  // namespace

}  // namespace game
