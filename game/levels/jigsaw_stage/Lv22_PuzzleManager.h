#pragma once
// Lv22_PuzzleManager: the jigsaw stage, on the object above its pieces. Every frame:
//   - once every piece is placed: the lights come on, the character plays "animation" for ever,
//     sound 24, timeStop, and the video finale starts (its timings are scene data: fade-in 1 s
//     then the video; fade-out at 10 s). The stage never wins: when the fade-out has ended this
//     object shrinks away (1 s, InBack), then `nextLv` is shown and the whole stage (this
//     object's parent) hidden; the next stage ends the level.
//   - after that, the doll grows from minScale to maxScale in 1 s, then pulses between them:
//     minScale + 0.1 + 0.1 sin(time x speed).
//   - before that, every vibrateInterval seconds without a drag, a random piece not yet placed
//     wiggles as a hint.
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "game/levels/jigsaw_stage/Lv22_Puzzle.h"
#include "game/mechanics/VideoFinale.h"

namespace game {

class Lv22_PuzzleManager : public engine::Behaviour {
 public:
  static constexpr int kCompleteSound = 24;
  static constexpr float kShrinkSeconds = 1.0f;
  static constexpr const char* kCharacterAnimation = "animation";

  std::vector<engine::Ref<Lv22_Puzzle>> puzzlePieces;
  engine::Ref<VideoFinale> videoFinale;
  engine::Ref<engine::GameObject> nextLv;  // the next stage, hidden until this one hands over
  engine::Ref<engine::GameObject> mokri;   // the doll that grows and pulses
  engine::Ref<engine::GameObject> lights;
  engine::Ref<engine::Skeleton> skeletonController;
  float minScale = 1.0f;
  float maxScale = 1.2f;
  float speed = 2.0f;  // radians per second
  float scaleTimer = 0.0f;
  bool isScalingUp = true;
  bool isWin = false;
  float vibrateInterval = 3.0f;
  float vibrateTimer = 0.0f;

  // Every piece placed (true for an empty list).
  bool IsPuzzleCompleted() const;
  void HandleMokriScaling();
  void TimeToCheckVibrate();
  void TriggerRandomPieceVibrate();
  // After the video: shrinks the stage away and hands over to the next one.
  void ShrinkAndHandOver();

  void Awake() override;
  void Update() override;

 private:
  void Complete();
};

}  // namespace game
