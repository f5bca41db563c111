#pragma once
// The first picture puzzle (Lv7): a polled piece and its manager (PolledPuzzlePiece.h,
// PolledPuzzleManager.h) that end on a video.
//
// Lv6_PuzzlePiece slides onto its outline in 0.25 s (OutBack); once there its burst (order 99)
// comes, the outline's highlight goes out, "Puzzle piece placed correctly!" is logged and sound 0
// plays a second time. Right after the slide starts it logs "Puzzle piece placed correctly!22222".
//
// Lv6_PuzzleManager: at completion the video fades in and plays (videoFinale's ShowVideo), and
// GameWinDelay comes 10 s later: the video fades out (videoFinale's Win, 1.5 s in the scene) and
// the level is won. Without a videoFinale the win comes at once at GameWinDelay.
#include "engine/core/Ref.h"
#include "game/levels/picture_puzzles/PolledPuzzleManager.h"
#include "game/levels/picture_puzzles/PolledPuzzlePiece.h"
#include "game/mechanics/VideoFinale.h"

namespace game {

class Lv6_PuzzleManager : public PolledPuzzleManager {
 public:
  static constexpr float kWinDelaySeconds = 10.0f;

  static Lv6_PuzzleManager* Instance();

  engine::Ref<VideoFinale> videoFinale;  // the video's surface and player

  Lv6_PuzzleManager() : PolledPuzzleManager({kNoSound, false, kWinDelaySeconds}) {}

  void GameWinDelay() override;
  void Awake() override;

 protected:
  void OnPictureFinished() override;
};

class Lv6_PuzzlePiece : public PolledPuzzlePiece {
 public:
  static constexpr float kSlideSeconds = 0.25f;
  static constexpr int kEffectOrder = 99;

  Lv6_PuzzlePiece() : PolledPuzzlePiece({kSlideSeconds, engine::Ease::OutBack, kEffectOrder}) {}

 protected:
  PolledPuzzleManager* Manager() const override { return Lv6_PuzzleManager::Instance(); }
  void OnSlideStarted() override;
  void OnArrived() override;
};

}  // namespace game
