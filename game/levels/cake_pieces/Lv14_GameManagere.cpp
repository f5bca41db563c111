/*
 * Decides when the cake is complete and hands the ending to the video finale. Awake links WinGame
 * to the finale's onWin, each placed piece calls CheckWinCondition through Instance, and the
 * finale later reports back, which sets gameWon. So gameWon turns true only some time after the
 * last piece is placed.
 */
#include "game/levels/cake_pieces/Lv14_GameManagere.h"

#include <algorithm>

#include "engine/scene/InstanceClaim.h"
#include "engine/scene/InstanceRegistry.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "game/shell/GameStateChecker.h"

namespace game {

using namespace engine;

Lv14_GameManagere* Lv14_GameManagere::Instance() { return Instances().Get<Lv14_GameManagere>(); }

void Lv14_GameManagere::Awake() {
  engine::ClaimInstance(*this, {engine::SecondCopy::StaysAside});
  if (videoFinale) {
    // The manager is passed as the listener's owner, since the callback uses `this`.
    videoFinale->onWin.AddListener(Ref<Object>(this), [this] { WinGame(); });
  } else {
    LogWarning(name() + ": no video finale set in the scene, so the cake can be finished but not won");
  }
}

void Lv14_GameManagere::CheckWinCondition() {
  // An empty entry counts as not done, so it blocks the win. With two of three pieces done, the
  // check ends here.
  if (!std::ranges::all_of(allTiles, [](const Ref<Lv14_BanhKem>& piece) { return piece && piece->isDone; })) return;
  if (videoFinale) videoFinale->StartFinale();
  if (GameStateChecker* keeper = GameStateChecker::Instance()) {
    keeper->timeStop = true;
    keeper->isPause = true;
  }
  // The particles are optional; without them the finale still runs.
  if (effectWin) effectWin->Play();
}

void Lv14_GameManagere::WinGame() {
  LogInfo("Ch�c m?ng! WIn");
  gameWon = true;
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv14_GameManagere>("Lv14_GameManagere")
                                               .Base<Behaviour>()
                                               .Field("allTiles", &Lv14_GameManagere::allTiles)
                                               .Field("effectWin", &Lv14_GameManagere::effectWin)
                                               .Field("videoFinale", &Lv14_GameManagere::videoFinale);
}  // namespace

}  // namespace game
