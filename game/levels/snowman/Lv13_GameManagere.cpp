/*
 * Finishes the snowman when the last piece reports in. Each snapping piece calls
 * CheckWinCondition, which reads the isDone flags of both lists, switches the scene to its
 * finished look and leaves WinGame to a delayed call by its registered name.
 */
#include "game/levels/snowman/Lv13_GameManagere.h"

#include <algorithm>

#include "engine/scene/InstanceClaim.h"
#include "engine/scene/InstanceRegistry.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "game/shell/ShellCalls.h"
#include "game/shell/GameStateChecker.h"

namespace game {

using namespace engine;

Lv13_GameManagere* Lv13_GameManagere::Instance() { return Instances().Get<Lv13_GameManagere>(); }

void Lv13_GameManagere::Awake() {
  engine::ClaimInstance(*this, {engine::SecondCopy::StaysAside});
}

bool Lv13_GameManagere::AllPlaced() const {
  // An entry that is not set counts as not done, so it holds back the finish. An empty gloves list
  // passes, so a snowman without gloves can still be finished.
  const auto done = [](const auto& piece) { return piece && piece->isDone; };
  return std::ranges::all_of(allTiles, done) && std::ranges::all_of(gloves, done);
}

void Lv13_GameManagere::CheckWinCondition() {
  // The calling piece has to set isDone before it calls, or the last one placed would not be
  // counted.
  if (!AllPlaced()) return;
  Invoke("WinGame", kWinDelaySeconds);
  for (const Ref<GameObject>& shown : OnToWin) {
    if (shown) shown->SetActive(true);
  }
  for (const Ref<GameObject>& hidden : OffToWin) {
    if (hidden) hidden->SetActive(false);
  }
  for (const Ref<Lv13_Glove>& glove : gloves) {
    if (!glove) continue;
    // The yoyo swings between the rotation at the start and the target, so the glove is first set
    // to -5 degrees. From 0 it would wave only between 0 and +5.
    glove->transform().SetRotation(Quaternion::Euler(0.0f, 0.0f, -kWaveDegrees));
    Tween::Rotate(glove->transform(), Vector3(0.0f, 0.0f, kWaveDegrees), kWaveSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(TweenNode::kInfiniteLoops, LoopType::Yoyo);
  }
  // Set now rather than in WinGame, so it already holds during the 7 s wait.
  if (GameStateChecker* keeper = GameStateChecker::Instance()) keeper->timeStop = true;
}

void Lv13_GameManagere::WinGame() {
  LogInfo("Ch�c m?ng! B?n ?� Win!");
  gameWon = true;
  EndLevelAsWon(name());
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv13_GameManagere>("Lv13_GameManagere")
                                               .Base<Behaviour>()
                                               .Field("allTiles", &Lv13_GameManagere::allTiles)
                                               .Field("gloves", &Lv13_GameManagere::gloves)
                                               .Field("OnToWin", &Lv13_GameManagere::OnToWin)
                                               .Field("OffToWin", &Lv13_GameManagere::OffToWin)
                                               .Method("WinGame", &Lv13_GameManagere::WinGame);
}  // namespace

}  // namespace game
