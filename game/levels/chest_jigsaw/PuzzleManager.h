#pragma once
// PuzzleManager: the chest jigsaw level. A tap on the chest (the manager's own collider, over the
// chest) sends out the next piece: the chest squashes (to 0.9 of its authored scale at once, to
// 0.77 half a second later), sound 19, and the piece flies up out of the chest to `flyOffset`
// above it and back down to its waiting place (its authored local position), growing from
// nothing on the way up; its collider is off and it is drawn at order 100 until it lands. The last
// tap hides the chest; taps while paused, without a chest or after the last piece do nothing.
// Each tap shows the hand guide, which hides for good once the first piece is placed.
//
// The pieces (Lv15_PuzzlePiece) are then carried to their slots. Once every piece is placed:
// timeStop (the pan stops too), the camera zooms out to the whole picture (orthographic size
// 11.5 at (0, 0, -10), 1.5 s, InOutSine) and the video finale starts (its timings are scene
// data: the video fades in at 1.5 s, fades out at 11 s, then GameWin).
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/ColliderPointerHandler.h"
#include "engine/time/Routine.h"
#include "game/mechanics/Lv15_PuzzlePiece.h"
#include "game/mechanics/VideoFinale.h"

namespace game {

class PuzzleManager : public engine::Behaviour, public engine::ColliderPointerHandler {
 public:
  static constexpr int kPickUpSound = 19;
  static constexpr float kSquashAtOnce = 0.9f;   // of the chest's authored scale
  static constexpr float kSquashAfter = 0.77f;   // half a second later
  static constexpr float kSquashSeconds = 0.5f;
  static constexpr int kFlightOrder = 100;
  static constexpr float kZoomedOutSize = 11.5f;
  static constexpr float kZoomSeconds = 1.5f;

  std::vector<engine::Ref<Lv15_PuzzlePiece>> puzzlePieces;  // in release order
  bool isWin = false;
  engine::Ref<engine::GameObject> chest;
  float animationDuration = 0.5f;  // each half of the release flight, seconds
  engine::Vector3 flyOffset{0.0f, 2.0f, 0.0f};
  int currentPieceIndex = 0;
  std::vector<engine::Vector3> originalPositions;  // each piece's waiting place (local)
  engine::Ref<VideoFinale> videoFinale;
  engine::Ref<engine::GameObject> handGuild;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnMouseDown() override;

 private:
  engine::Routine ReleaseFlight(engine::Ref<Lv15_PuzzlePiece> piece, engine::Vector3 waitingPlace);
  engine::Routine Squash();
  bool IsPuzzleComplete() const;
  void PlayFinale();

  engine::Vector3 chestScale_ = engine::Vector3::one();  // as authored
  engine::Coroutine squash_;
};

}  // namespace game
