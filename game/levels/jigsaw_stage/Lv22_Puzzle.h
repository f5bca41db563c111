#pragma once
// Lv22_Puzzle: a piece of the jigsaw stage's picture, pressed, dragged and released through
// DragAndInteract (down, move and up hooks; isGoStart off, so a missed piece stays where it was
// dropped). A press draws the piece above every earlier one (a counter for the whole run, from
// 100). Dragged, it stands upright 0.3 above the finger, the finger's point held within
// [minX, maxX] x [minY, maxY]; each drag frame postpones the stage's hint wiggle. Released within
// snapThreshold of its spot: the hint nudge stops, the collider goes, and the piece jumps onto
// the spot (0.3 s, OutBack, growing to 1.2 times its size, then back in 0.15 s, InBack); then it
// counts as placed, the spot's outline hides, it is drawn at sortOther, sound 30 and a burst.
// Released elsewhere: it tilts by 10 degrees, sound 5, and can be taken again.
// EffectVibrate is the hint wiggle (a 10-degree shake and a 1.1 pulse), never started twice.
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenHandle.h"
#include "game/mechanics/DragAndInteract.h"

namespace game {

class Lv22_PuzzleManager;

class Lv22_Puzzle : public DragAndInteract {
 public:
  static constexpr int kPlacedSound = 30;
  static constexpr int kMissSound = 5;
  static constexpr int kFirstPressOrder = 100;
  static constexpr int kEffectOrder = 999;
  static constexpr float kEffectScale = 2.5f;
  static constexpr float kMissTiltDegrees = 10.0f;

  engine::Ref<engine::Transform> correctPosition;  // the spot (a visible outline, hidden once filled)
  bool isPlacedCorrectly = false;
  float snapThreshold = 0.75f;
  engine::Ref<engine::SpriteRenderer> sprite;
  int sortOther = 40;  // the sorting order of a placed piece
  engine::Ref<Lv22_PuzzleManager> lv22_PuzzleManager;
  engine::Vector3 offsetVector3{0.0f, 0.3f, 0.0f};
  engine::TweenHandle vibrateTween, scaleTween;
  float minX = -10.0f, maxX = 10.0f;
  float minY = -5.0f, maxY = 5.0f;

  // The pointer in the world at the piece's depth, held within the bounds, z = 0.
  engine::Vector3 GetMouseWorldPosition() const;
  void EffectVibrate();

  void Awake() override;

 protected:
  void InteractOnMouseDown() override;
  void InteractOnMouseMove() override;
  void InteractOnMouseUp() override;

 private:
  void Place();
};

}  // namespace game
