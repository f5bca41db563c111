#pragma once
// Lv7_PuzzleManager: the third picture puzzle (Lv27). Every frame until won: once every piece
// (Lv7_PuzzlePiece) is placed, the completion log line, the finished picture (imgDone) shown over
// the pieces, isWin, and GameWinDelay called by name 2 s later, which ends the level as won. From
// then on the heart pulses (WonPicturePulse.h). Not the scene's Instance: nothing asks for it.
// A list without pieces, or with a missing one: PuzzlePieceList.h.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "game/levels/picture_puzzles/Lv7_PuzzlePiece.h"

namespace game {

class Lv7_PuzzleManager : public engine::Behaviour {
 public:
  static constexpr float kWinDelaySeconds = 2.0f;

  std::vector<engine::Ref<Lv7_PuzzlePiece>> puzzlePieces;
  bool isWin = false;
  engine::Ref<engine::GameObject> heart;    // pulses once the picture is finished
  engine::Ref<engine::GameObject> imgDone;  // the finished picture
  float minScale = 1.0f;
  float speed = 2.0f;  // radians per second

  bool IsPuzzleCompleted() const;
  void GameWinDelay();

  void Awake() override;
  void Update() override;
};

}  // namespace game
