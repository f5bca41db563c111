#pragma once
// The second picture puzzle (Lv8): a polled piece and its manager (PolledPuzzlePiece.h,
// PolledPuzzleManager.h) that end on the finished picture alone.
//
// Lv7_8_PuzzlePiece slides onto its outline in 0.2 s (OutQuad); once there its burst (order 9999)
// comes. The outline's highlight stays as the last drag frame left it (lit under the piece).
//
// Lv7_8_PuzzleManager: at completion sound 20 and the clock stopped (timeStop); the level is won
// 3.5 s later.
#include "game/levels/picture_puzzles/PolledPuzzleManager.h"
#include "game/levels/picture_puzzles/PolledPuzzlePiece.h"

namespace game {

class Lv7_8_PuzzleManager : public PolledPuzzleManager {
 public:
  static constexpr int kCompleteSound = 20;
  static constexpr float kWinDelaySeconds = 3.5f;

  static Lv7_8_PuzzleManager* Instance();

  Lv7_8_PuzzleManager() : PolledPuzzleManager({kCompleteSound, true, kWinDelaySeconds}) {}

  void Awake() override;
};

class Lv7_8_PuzzlePiece : public PolledPuzzlePiece {
 public:
  static constexpr float kSlideSeconds = 0.2f;
  static constexpr int kEffectOrder = 9999;

  Lv7_8_PuzzlePiece() : PolledPuzzlePiece({kSlideSeconds, engine::Ease::OutQuad, kEffectOrder}) {}

 protected:
  PolledPuzzleManager* Manager() const override { return Lv7_8_PuzzleManager::Instance(); }
};

}  // namespace game
