#pragma once
// PolledPuzzlePiece: a sprite piece of a picture that the player drags onto its outline, reading
// the pointer itself every frame. The first two picture puzzles (Lv6_PuzzlePiece of Lv7,
// Lv7_8_PuzzlePiece of Lv8) are this piece with their own settling onto the outline (SnapStyle)
// and their own manager (PolledPuzzleManager).
//
// | when | what happens |
// |---|---|
// | the pointer goes down on the piece (the front-most sprite under it, FrontMostSpriteAt), not placed | StartDragging: sound 19; the grip is kept (PointerCarry; the piece keeps its depth); the piece takes the manager's next sorting order (10, 12, 14, ... in one play); it straightens and grows to 1.15 (0.15 s, OutBack, unscaled) |
// | each frame while dragged | it follows the pointer, clamped to [minDragPosition, maxDragPosition], plus the offset; the outline's sprite (the highlight, if any) shows exactly while the piece is nearer than snapDistance to the outline (3D) |
// | the pointer goes up: StopDragging | it shrinks back (0.15 s, InOutCubic, unscaled) and tilts by -10° or +10° at random (0.15 s, OutBack, unscaled) |
// | ... not nearer than snapDistance to the outline in x and y | sound 5: it stays where it was let go |
// | ... nearer | sound 0, sorting order 4, collider off, straight again, placed for good; it slides onto the outline (SnapStyle) and, once there, gives a correct-placement burst; the manager checks the picture at once |
//
// Pause (GameStateChecker's isPause): the game's one rule for draggables (PausableDrag.h, through
// PointerCarry): no pick
// while paused, a dragged piece holds still, and a release during the pause cancels the drag (no
// drop, no sound): the piece goes back to where it was picked up.
// Scene data: targetPosition (the outline), the drag bounds, snapDistance; the piece's own sprite
// renderer and 2D collider are taken at its first frame.
#include "engine/core/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/TweenHandle.h"
#include "game/mechanics/PointerCarry.h"

namespace game {

class PolledPuzzleManager;

class PolledPuzzlePiece : public engine::Behaviour {
 public:
  static constexpr int kPickUpSound = 19;
  static constexpr int kSnapSound = 0;
  static constexpr int kMissSound = 5;
  static constexpr int kPlacedOrder = 4;
  static constexpr float kHeldScale = 1.15f;
  static constexpr float kTurnSeconds = 0.15f;
  static constexpr float kMissTiltDegrees = 10.0f;
  static constexpr float kEffectScale = 2.5f;

  engine::Ref<engine::Transform> targetPosition;  // the outline; its SpriteRenderer, if any, is the highlight
  float snapDistance = 0.5f;                      // world units
  bool isPlaced = false;                          // never cleared
  engine::Vector2 minDragPosition{-5.0f, -5.0f};  // bounds of the pointer while dragging
  engine::Vector2 maxDragPosition{5.0f, 5.0f};
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::Collider2D> col;
  bool isDragging = false;

  void Start() override;
  void Update() override;

  void StartDragging();
  void StopDragging();

 protected:
  // How a snapped piece settles onto its outline.
  struct SnapStyle {
    float moveSeconds;     // the slide onto the outline, scaled time
    engine::Ease moveEase;
    int effectOrder;       // sorting order of the correct-placement burst
  };

  explicit PolledPuzzlePiece(SnapStyle style) : style_(style) {}

  // The manager of the piece's own kind; null when the scene has none.
  virtual PolledPuzzleManager* Manager() const = 0;
  // After the manager's check that follows the start of the slide onto the outline, and once the
  // slide has ended (after the burst).
  virtual void OnSlideStarted() {}
  virtual void OnArrived() {}

  // The outline's highlight on or off; nothing without one.
  void ShowHighlight(bool show);

 private:
  bool IsFrontMostUnderPointer() const;
  void Follow();
  void Snap();
  void Turn(float degrees);
  void ScaleTo(float scale, engine::Ease ease);

  SnapStyle style_;
  PointerCarry carry_;  // the grip offset and the pause rule
  engine::Vector3 pointer_;  // this frame's pointer in the world
  engine::TweenHandle scaleTween_;
  engine::TweenHandle turnTween_;
};

}  // namespace game
