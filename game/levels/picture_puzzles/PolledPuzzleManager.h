#pragma once
// PolledPuzzleManager: the picture of the first two picture puzzles (Lv6_PuzzleManager of Lv7,
// Lv7_8_PuzzleManager of Lv8): its pieces (PolledPuzzlePiece), the finished picture and the
// finale. Each kind is the scene's Instance of its own class (the first one created; a second one
// stays unregistered), so its pieces find it; its FinaleStyle holds what differs.
//
// CheckWinCondition, asked by the pieces after every snap: once every piece is placed, once per
// play: the completion log line, every piece hidden (also one still sliding onto its
// outline: its burst still comes), the kind's completion sound, effectDone and imgDone shown,
// isWin, the clock stopped (GameStateChecker's timeStop) when the kind says so, the kind's own
// finale (OnPictureFinished), and GameWinDelay called by name winDelaySeconds later, which ends
// the level as won. From then on imgDone pulses (WonPicturePulse.h).
// Each pick-up takes the next sorting order from sortLayer (10, 12, 14, ...), one counter per
// play of the scene. A list without pieces, or with a missing one: PuzzlePieceList.h.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "game/levels/picture_puzzles/PolledPuzzlePiece.h"

namespace game {

class PolledPuzzleManager : public engine::Behaviour {
 public:
  static constexpr int kSortStep = 2;

  std::vector<engine::Ref<PolledPuzzlePiece>> puzzlePieces;
  bool isWin = false;
  engine::Ref<engine::GameObject> imgDone;     // the finished picture
  engine::Ref<engine::GameObject> effectDone;  // the celebration shown with it
  float minScale = 1.0f;                       // the won picture's pulse
  float speed = 2.0f;                          // radians per second
  int sortLayer = 10;                          // the sorting order the next picked piece gets

  // The order for a piece picked up now; the next one gets kSortStep more.
  int TakeSortLayer();
  bool IsPuzzleCompleted() const;
  void CheckWinCondition();
  // The end of the finale: the level is won.
  virtual void GameWinDelay();

  void Awake() override;
  void Update() override;

 protected:
  struct FinaleStyle {
    int completeSound;      // effect sound at completion; kNoSound for none
    bool stopClock;         // GameStateChecker's timeStop at completion
    float winDelaySeconds;  // from completion to GameWinDelay
  };
  static constexpr int kNoSound = -1;

  explicit PolledPuzzleManager(FinaleStyle style) : style_(style) {}

  // The kind's own part of the finale, right after the finished picture shows.
  virtual void OnPictureFinished() {}

 private:
  FinaleStyle style_;
};

}  // namespace game
