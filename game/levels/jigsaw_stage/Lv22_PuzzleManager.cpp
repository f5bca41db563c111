/*
 * Watches the pieces each frame and carries the stage from play to its finale. Until the win,
 * Update polls the pieces and counts towards the next hint wiggle; after it, the hints stop and
 * the doll is scaled each frame. Complete starts the video finale, whose onFinished event leads to
 * ShrinkAndHandOver, which shows nextLv and hides the stage. Without a finale that last step is
 * not reached from here.
 */
#include "game/levels/jigsaw_stage/Lv22_PuzzleManager.h"

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "game/shell/AudioManager.h"
#include "game/mechanics/WonPicturePulse.h"
#include "game/shell/GameStateChecker.h"

namespace game {

using namespace engine;

void Lv22_PuzzleManager::Awake() {
  if (puzzlePieces.empty()) LogWarning(name() + ": Lv22_PuzzleManager has no puzzlePieces set in the scene, so it completes at once");
  if (VideoFinale* finale = videoFinale.Get()) {
    // Captures a Ref because the manager may be gone by the time the finale ends.
    finale->onFinished.AddListener([self = Ref<Lv22_PuzzleManager>(this)] {
      if (self) self->ShrinkAndHandOver();
    });
  } else {
    LogWarning(name() + ": Lv22_PuzzleManager has no videoFinale set in the scene, so the stage never hands over");
  }
}

// Empty entries are skipped and do not block completion, so a list with no live pieces counts as
// complete at the first Update.
bool Lv22_PuzzleManager::IsPuzzleCompleted() const {
  for (const Ref<Lv22_Puzzle>& piece : puzzlePieces) {
    if (piece && !piece->isPlacedCorrectly) return false;
  }
  return true;
}

void Lv22_PuzzleManager::Update() {
  // isWin is tested first, which makes Complete run once and ends the polling. The doll starts
  // scaling in the same frame, since the next line sees the new value.
  if (!isWin && IsPuzzleCompleted()) Complete();
  if (isWin) HandleMokriScaling();
  TimeToCheckVibrate();
}

void Lv22_PuzzleManager::Complete() {
  isWin = true;
  if (GameObject* on = lights.Get()) on->SetActive(true);
  if (Skeleton* character = skeletonController.Get()) character->SetAnimation(0, kCharacterAnimation, true);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(kCompleteSound);
  if (GameStateChecker* keeper = GameStateChecker::Instance()) keeper->timeStop = true;
  if (VideoFinale* finale = videoFinale.Get()) finale->StartFinale();
}

void Lv22_PuzzleManager::HandleMokriScaling() {
  const float scale = GrowThenPulseScale(scaleTimer, isScalingUp, minScale, maxScale, speed);
  // One factor serves all three axes and replaces the doll's scale from the scene.
  if (GameObject* doll = mokri.Get()) doll->transform().SetLocalScale(Vector3(scale, scale, scale));
}

void Lv22_PuzzleManager::TimeToCheckVibrate() {
  if (isWin) return;
  // Lv22_Puzzle sets this timer to 0 on each drag move, so a hint comes only after vibrateInterval
  // seconds without one. With an interval of 5, a drag at second 4 puts the hint off to second 9.
  vibrateTimer += Time().deltaTime;
  if (vibrateTimer < vibrateInterval) return;
  vibrateTimer = 0.0f;
  TriggerRandomPieceVibrate();
}

void Lv22_PuzzleManager::TriggerRandomPieceVibrate() {
  // Gathers the unplaced pieces first, so the draw is even among them and never lands on a placed
  // one.
  std::vector<Lv22_Puzzle*> waiting;
  for (const Ref<Lv22_Puzzle>& piece : puzzlePieces) {
    if (piece && !piece->isPlacedCorrectly) waiting.push_back(piece.Get());
  }
  if (waiting.empty()) return;
  // Relies on Range leaving out its upper bound: with 3 pieces waiting, the index is 0, 1 or 2.
  // The return above keeps an empty list from getting here.
  waiting[static_cast<size_t>(Random().Range(0, static_cast<int>(waiting.size())))]->EffectVibrate();
}

void Lv22_PuzzleManager::ShrinkAndHandOver() {
  Tween::Scale(transform(), 0.0f, kShrinkSeconds).SetEase(Ease::InBack).OnComplete([self = Ref<Lv22_PuzzleManager>(this)] {
    if (!self) return;
    if (GameObject* next = self->nextLv.Get()) {
      // The next stage is shown before the old one is hidden, so there is no gap between them.
      next->SetActive(true);
    } else {
      LogWarning(self->name() + ": Lv22_PuzzleManager has no nextLv set in the scene, so nothing follows the stage");
    }
    // Hides the parent, and with it everything else on the stage, so nextLv has to sit outside
    // that parent to be seen.
    if (Transform* stage = self->transform().parent()) stage->gameObject().SetActive(false);
  });
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv22_PuzzleManager>("Lv22_PuzzleManager")
                                               .Base<Behaviour>()
                                               .Field("puzzlePieces", &Lv22_PuzzleManager::puzzlePieces)
                                               .Field("videoFinale", &Lv22_PuzzleManager::videoFinale)
                                               .Field("nextLv", &Lv22_PuzzleManager::nextLv)
                                               .Field("mokri", &Lv22_PuzzleManager::mokri)
                                               .Field("lights", &Lv22_PuzzleManager::lights)
                                               .Field("skeletonController", &Lv22_PuzzleManager::skeletonController)
                                               .Field("minScale", &Lv22_PuzzleManager::minScale)
                                               .Field("maxScale", &Lv22_PuzzleManager::maxScale)
                                               .Field("speed", &Lv22_PuzzleManager::speed)
                                               .Field("vibrateInterval", &Lv22_PuzzleManager::vibrateInterval)
                                               .Method("ShrinkAndHandOver", &Lv22_PuzzleManager::ShrinkAndHandOver);
}  // namespace

}  // namespace game
