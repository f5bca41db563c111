/*
 * Tracks which objects are inside the trigger and judges the bin again after each change. Enter
 * and exit events edit the list and call CheckBallCount, which schedules CheckDone once the
 * contents fit; CheckDone tests them again, closes the bin and has Lv32_GameManager look at all
 * bins.
 */
#include "game/levels/ball_bins/CheckBall.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "game/levels/ball_bins/Lv32_GameManager.h"
#include "game/shell/ShellCalls.h"
#include "game/shell/GameStateChecker.h"

namespace game {

using namespace engine;

void CheckBall::Awake() {
  if (!colliderCover) LogWarning(name() + ": CheckBall needs its colliderCover (the lid) set in the scene");
  if (!tickCorrectDone) LogWarning(name() + ": CheckBall needs its tickCorrectDone set in the scene");
}

void CheckBall::OnTriggerEnter2D(Collider2D& other) {
  const Ref<GameObject> entering(&other.gameObject());
  // A further collider of an object already listed neither counts as another ball nor plays the
  // sound again.
  if (std::find(ballsInZone.begin(), ballsInZone.end(), entering) != ballsInZone.end()) return;
  ballsInZone.push_back(entering);
  CheckBallCount();
  PlaySfx(kEntrySound);
}

void CheckBall::OnTriggerExit2D(Collider2D& other) {
  const auto leaving = std::find(ballsInZone.begin(), ballsInZone.end(), Ref<GameObject>(&other.gameObject()));
  if (leaving == ballsInZone.end()) return;
  ballsInZone.erase(leaving);
  CheckBallCount();
}

bool CheckBall::HoldsItsBalls() const {
  // The size test also rules out an empty bin, for which all_of alone would be true. Four objects
  // with one wrong tag, or one that no longer exists, do not fit.
  return ballsInZone.size() == kBallsPerBin &&
         std::all_of(ballsInZone.begin(), ballsInZone.end(),
                     [this](const Ref<GameObject>& object) { return object && object->CompareTag(ballTypeTag); });
}

void CheckBall::CheckBallCount() {
  if (HoldsItsBalls()) {
    // Restarts the wait: if the bin fits at 1.0 s, loses a ball and fits again at 1.3 s, it is
    // confirmed at 1.8 s, not 1.5 s.
    CancelInvoke("CheckDone");
    Invoke("CheckDone", kHoldSeconds);
  } else {
    isDone = false;
  }
}

void CheckBall::CheckDone() {
  if (!HoldsItsBalls()) {
    isDone = false;
    return;
  }
  isDone = true;
  if (Collider2D* lid = colliderCover.Get()) lid->SetEnabled(true);
  if (GameObject* tick = tickCorrectDone.Get()) tick->SetActive(true);
  if (GameStateChecker* keeper = GameStateChecker::Instance()) {
    keeper->EffectCorrect(transform(), kEffectOrder, kEffectScale);
  }
  PlaySfx(kClosedSound);
  // Comes after isDone is set, because the level reads that flag from this bin too.
  if (Lv32_GameManager* level = Lv32_GameManager::Instance()) level->CheckWinCondition();
}

namespace {
// CheckDone is registered because Invoke and CancelInvoke refer to it by this name.
[[maybe_unused]] const auto registration = RegisterType<CheckBall>("CheckBall")
                                               .Base<Behaviour>()
                                               .Field("ballTypeTag", &CheckBall::ballTypeTag)
                                               .Field("colliderCover", &CheckBall::colliderCover)
                                               .Field("tickCorrectDone", &CheckBall::tickCorrectDone)
                                               .Method("CheckDone", &CheckBall::CheckDone);
}  // namespace

}  // namespace game
