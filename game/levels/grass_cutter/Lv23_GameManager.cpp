/*
 * Settles cuts one at a time and ends the level when the list of blades runs empty. BladeCut
 * queues a cut and each CheckWinCondition call takes one off the front, so the two must be called
 * in matching pairs, with the tests in the order of the cuts. The last removal sets isWin and the
 * pause flags, then leaves the rest to two delayed calls by name, ShowMokriUnderGrass and Win.
 */
#include "game/levels/grass_cutter/Lv23_GameManager.h"

#include <algorithm>

#include "engine/scene/InstanceRegistry.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/shell/ShellCalls.h"
#include "engine/scene/InstanceClaim.h"
#include "game/shell/GameStateChecker.h"

namespace game {

using namespace engine;

Lv23_GameManager* Lv23_GameManager::Instance() { return Instances().Get<Lv23_GameManager>(); }

void Lv23_GameManager::Awake() {
  // A second copy stops here, so it does not also warn about its own list.
  if (!engine::ClaimInstance(*this, {engine::SecondCopy::RemovesItsObject})) return;
  if (glass.empty()) LogWarning(name() + ": Lv23_GameManager has no blades listed, so it wins at the first cut");
}

void Lv23_GameManager::EffectCutGlass(Transform& cutter) {
  if (!particle) return;
  particle->transform().SetPosition(cutter.position());
  particle->transform().SetRotation(cutter.rotation());
  particle->Play();
}

void Lv23_GameManager::BladeCut(GameObject& blade) { cutsAwaitingTest_.push_back(Ref<GameObject>(&blade)); }

void Lv23_GameManager::CheckWinCondition() {
  Ref<GameObject> settled;
  // A test with no cut queued leaves settled null, and the erase below then drops just the entries
  // whose object is gone.
  if (!cutsAwaitingTest_.empty()) {
    settled = cutsAwaitingTest_.front();
    cutsAwaitingTest_.pop_front();
  }
  // With blades A and B listed and B at the front of the queue, B goes even if its object still
  // exists, and A stays. Null entries go as well, so a blade destroyed without a cut does not hold
  // up the win.
  std::erase_if(glass, [&](const Ref<GameObject>& blade) { return !blade || blade == settled; });
  // Further tests may come after the win; isWin keeps them from scheduling Win again.
  if (!glass.empty() || isWin) return;

  isWin = true;
  if (GameStateChecker* keeper = GameStateChecker::Instance()) {
    keeper->timeStop = true;
    keeper->isPause = true;
  }
  if (effectWin) effectWin->Play();
  // Both calls are scheduled before the check of runningObject, so a level without one still shows
  // the doll and wins.
  Invoke("ShowMokriUnderGrass", kShowMokriDelay);
  Invoke("Win", kWinDelay);
  if (!runningObject) {
    LogWarning(name() + ": no runningObject set, so nothing drives off at the win");
    return;
  }
  if (Collider2D* collider = runningObject->GetComponent<Collider2D>()) collider->SetEnabled(false);
  StartRunningObject();
}

void Lv23_GameManager::StartRunningObject() {
  if (!runningObject) return;
  Transform& runner = runningObject->transform();
  // The goal is fixed from the up direction at the start: 15 units in 1.5 s, a steady 10 units a
  // second.
  Tween::Move(runner, runner.position() + runner.up() * kRunDistance, kRunSeconds).SetEase(Ease::Linear);
}

void Lv23_GameManager::ShowMokriUnderGrass() {
  if (!spriteMokriEnd) {
    LogWarning(name() + ": no spriteMokriEnd set, so no doll shows under the grass");
    return;
  }
  // Alpha drops to 0 before the renderer is enabled, or the doll could flash at full strength
  // before its fade.
  spriteMokriEnd->color.a = 0.0f;
  spriteMokriEnd->SetEnabled(true);
  Tween::Fade(*spriteMokriEnd, 1.0f, kMokriFadeSeconds).SetEase(Ease::InOutSine);
}

void Lv23_GameManager::Win() {
  EndLevelAsWon(name());
  LogInfo("win winwin");
}

namespace {
// The method names here must match the strings given to Invoke in CheckWinCondition.
[[maybe_unused]] const auto registration = RegisterType<Lv23_GameManager>("Lv23_GameManager")
                                               .Base<Behaviour>()
                                               .Field("glass", &Lv23_GameManager::glass)
                                               .Field("particle", &Lv23_GameManager::particle)
                                               .Field("effectWin", &Lv23_GameManager::effectWin)
                                               .Field("runningObject", &Lv23_GameManager::runningObject)
                                               .Field("spriteMokriEnd", &Lv23_GameManager::spriteMokriEnd)
                                               .Method("ShowMokriUnderGrass", &Lv23_GameManager::ShowMokriUnderGrass)
                                               .Method("Win", &Lv23_GameManager::Win);
}  // namespace

}  // namespace game
