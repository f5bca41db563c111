/*
 * Runs the shared finale of the polled puzzles: pieces call CheckWinCondition after a snap, and
 * the first call that finds all of them placed shows the picture and schedules GameWinDelay. The
 * style given by the derived class chooses the sound, the clock stop and the delay, and isWin both
 * blocks a second finale and turns on the pulse in Update.
 */
#include "game/levels/picture_puzzles/PolledPuzzleManager.h"

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "game/levels/picture_puzzles/PuzzlePieceList.h"
#include "game/shell/ShellCalls.h"
#include "game/mechanics/WonPicturePulse.h"
#include "game/shell/GameStateChecker.h"
#include "game/mechanics/PictureFinishedLog.h"

namespace game {

using namespace engine;

void PolledPuzzleManager::Awake() { ReportPieceList(name(), puzzlePieces); }

// Returns the old value and then steps the counter: the first call gives 10 and leaves 12. A piece
// picked up later thus gets a higher order than those picked before it.
int PolledPuzzleManager::TakeSortLayer() {
  const int order = sortLayer;
  sortLayer += kSortStep;
  return order;
}

bool PolledPuzzleManager::IsPuzzleCompleted() const { return EveryPiecePlaced(puzzlePieces, &PolledPuzzlePiece::isPlaced); }

void PolledPuzzleManager::CheckWinCondition() {
  if (isWin || !IsPuzzleCompleted()) return;
  LogInfo(kPictureFinishedLog);
  for (const Ref<PolledPuzzlePiece>& piece : puzzlePieces) {
    if (piece) piece->gameObject().SetActive(false);
  }
  if (style_.completeSound != kNoSound) PlaySfx(style_.completeSound);
  if (GameObject* effect = effectDone.Get()) effect->SetActive(true);
  if (GameObject* picture = imgDone.Get()) picture->SetActive(true);
  // Set before the kind's own hook and the delayed call, so a further win check started from there
  // would return at once.
  isWin = true;
  if (GameStateChecker* keeper = GameStateChecker::Instance(); keeper && style_.stopClock) keeper->timeStop = true;
  OnPictureFinished();
  // Looked up by the name registered below; as the method is virtual, a derived class's override
  // is what runs.
  Invoke("GameWinDelay", style_.winDelaySeconds);
}

void PolledPuzzleManager::GameWinDelay() { EndLevelAsWon(name()); }

void PolledPuzzleManager::Update() {
  if (isWin) PulseWonPicture(imgDone.Get(), minScale, speed);
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<PolledPuzzleManager>("PolledPuzzleManager")
                                               .Base<Behaviour>()
                                               .Field("puzzlePieces", &PolledPuzzleManager::puzzlePieces)
                                               .Field("imgDone", &PolledPuzzleManager::imgDone)
                                               .Field("effectDone", &PolledPuzzleManager::effectDone)
                                               .Field("minScale", &PolledPuzzleManager::minScale)
                                               .Field("speed", &PolledPuzzleManager::speed)
                                               .Field("sortLayer", &PolledPuzzleManager::sortLayer)
                                               .Method("GameWinDelay", &PolledPuzzleManager::GameWinDelay);
}  // namespace

}  // namespace game
