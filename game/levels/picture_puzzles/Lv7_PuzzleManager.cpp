/*
 * Polls the pieces each frame until all are placed, then shows the picture, schedules the win and
 * pulses the heart. The pieces just set their isPlacedCorrectly flag and never call the manager,
 * so Update is where completion is noticed.
 */
#include "game/levels/picture_puzzles/Lv7_PuzzleManager.h"

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "game/levels/picture_puzzles/PuzzlePieceList.h"
#include "game/shell/ShellCalls.h"
#include "game/mechanics/WonPicturePulse.h"
#include "game/mechanics/PictureFinishedLog.h"

namespace game {

using namespace engine;

void Lv7_PuzzleManager::Awake() { ReportPieceList(name(), puzzlePieces); }

bool Lv7_PuzzleManager::IsPuzzleCompleted() const { return EveryPiecePlaced(puzzlePieces, &Lv7_PuzzlePiece::isPlacedCorrectly); }

void Lv7_PuzzleManager::Update() {
  // isWin is tested first, so the finale starts once and the list is no longer scanned after the
  // win.
  if (!isWin && IsPuzzleCompleted()) {
    LogInfo(kPictureFinishedLog);
    if (GameObject* picture = imgDone.Get()) picture->SetActive(true);
    isWin = true;
    // The call goes by name, so the string has to match the Method entry registered below.
    Invoke("GameWinDelay", kWinDelaySeconds);
  }
  // A separate test after the block, so the pulse starts in the very frame that sets isWin.
  if (isWin) PulseWonPicture(heart.Get(), minScale, speed);
}

void Lv7_PuzzleManager::GameWinDelay() { EndLevelAsWon(name()); }

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv7_PuzzleManager>("Lv7_PuzzleManager")
                                               .Base<Behaviour>()
                                               .Field("puzzlePieces", &Lv7_PuzzleManager::puzzlePieces)
                                               .Field("heart", &Lv7_PuzzleManager::heart)
                                               .Field("imgDone", &Lv7_PuzzleManager::imgDone)
                                               .Field("minScale", &Lv7_PuzzleManager::minScale)
                                               .Field("speed", &Lv7_PuzzleManager::speed)
                                               .Method("GameWinDelay", &Lv7_PuzzleManager::GameWinDelay);
}  // namespace

}  // namespace game
