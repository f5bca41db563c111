#pragma once
// Lv15_PuzzlePiece: a sprite picture piece that floats gently in place until the player carries
// it to its slot. Used by the chest jigsaw and the princess rooms.
//
// | state | how it gets there | what it does |
// |---|---|---|
// | Floating (`isFloatingObj`) | at the start; a miss | bobs around `startPosition` every frame: x + swayAmount·cos(t·swaySpeed + randomOffset), y + amplitude·sin(t·frequency + randomOffset), t the game clock |
// | Carried (`isDragging`) | a press on it, when it is the front-most sprite under the finger (FrontMostSpriteAt) and not placed | follows the pointer (clamped to the drag bounds) plus the grip offset; lights its slot while within snapThreshold of it (3D distance) |
// | Placed (`isPlacedCorrectly`, final) | a release within snapThreshold of the slot (x and y only) | slides onto the slot (0.3 s), its collider off; a correct-placement burst |
//
// Pick-up: sound 19; the pan (`Drag2DMobile`) is frozen; the piece and every sprite below it get
// the next order of one counter shared by every piece for the whole run (20, 21, ...: the last
// piece picked is drawn on top); it pops to `scaleOnMouseDown` and, with `isRotation`,
// straightens (both on unscaled time). The grip offset keeps the piece's depth and shifts it by
// `clickOffset` against the finger.
// Release: the pan is free again; the piece shrinks to scale 1. A miss (sound 5) floats on around
// the drop point (tilted by ±10° with `isRotation`). A snap (sound 0) gives the piece back its
// authored sorting order and turns the slot's sprite highlight off; a slot without a sprite but
// with a MeshRenderer shows that finished picture 0.4 s later in place of the piece (the piece's
// object and the slot's first child go, sound 14). Then the nearest PuzzlePieceListener on the
// piece or above it is told.
//
// The slot (`correctPosition`) is scene data: its SpriteRenderer, if any, is the highlight; its
// first child, if any, a second highlight; its MeshRenderer, if any, the finished picture.
// Pause (GameStateChecker's isPause): the game's one rule for draggables (PausableDrag.h): no
// pick while paused, a carried piece holds still, and a release during the pause cancels the
// carry: no drop and no snap; the piece goes back to where it was picked up and floats again.
// A piece without a slot logs once and never snaps.
#include "engine/scene/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/ColliderPointerHandler.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenHandle.h"
#include "game/mechanics/Drag2DMobile.h"
#include "game/mechanics/PausableDrag.h"

namespace game {

// Told by a piece after every snap; the first one found on the piece's object or its ancestors.
class PuzzlePieceListener {
 public:
  virtual ~PuzzlePieceListener() = default;
  virtual void CheckCorrectPiecesBeforeContinue() = 0;

 protected:
  PuzzlePieceListener() = default;
};

// The piece takes the presses on its collider (and does nothing with them), so that a press on
// a piece never reaches a tap area behind it; it picks itself by reading the pointer.
class Lv15_PuzzlePiece : public engine::Behaviour, public engine::ColliderPointerHandler {
 public:
  static constexpr int kPickUpSound = 19;
  static constexpr int kSnapSound = 0;
  static constexpr int kMissSound = 5;
  static constexpr int kPictureShownSound = 14;
  static constexpr int kFirstPickUpOrder = 20;
  static constexpr int kEffectOrder = 9999;
  static constexpr float kEffectScale = 2.5f;
  static constexpr float kMissTiltDegrees = 10.0f;

  engine::Ref<engine::Transform> correctPosition;  // the slot
  bool isPlacedCorrectly = false;                  // never cleared
  float snapThreshold = 0.75f;                     // world units
  engine::Ref<Drag2DMobile> drag2DMobile;          // frozen while this piece is carried
  float amplitude = 0.5f;                          // vertical float, world units
  float frequency = 1.0f;                          // radians per second
  float swayAmount = 0.1f;                         // horizontal sway, world units
  float swaySpeed = 0.5f;                          // radians per second
  float randomOffset = 0.0f;                       // the float's phase, drawn on creation
  bool isFloatingObj = true;
  engine::Ref<engine::SpriteRenderer> sprite;
  engine::Ref<engine::SpriteRenderer> spriteCorrectPos;  // the slot's highlight; may be absent
  int sortSpriteDefault = 0;                             // the piece's authored sorting order
  engine::Vector2 minDragPosition{-20.0f, -20.0f};       // bounds of the pointer while carrying
  engine::Vector2 maxDragPosition{20.0f, 20.0f};
  bool isDragging = false;
  engine::Vector3 offset;         // grip offset from the pointer
  engine::Vector3 startPosition;  // centre of the float; the drop point after every release
  bool isRotation = false;
  float scaleOnMouseDown = 1.15f;
  engine::Vector3 clickOffset{0.2f, 0.2f, 0.0f};

  void Awake() override;
  void Update() override;

  // The per-frame input step (pick, follow, drop) and the float step.
  void CheckUpdate();
  void FloatingObject();
  void StartDragging();
  void StopDragging();

 private:
  bool IsFrontMostUnderPointer() const;
  void Follow();
  void ShowHighlight(bool show);
  void Snap();
  void ReturnAfterCancelledCarry();
  void TweenScale(float to, engine::Ease ease);

  PausableDrag carry_;
  engine::Vector3 pointer_;  // this frame's pointer in the world
  engine::TweenHandle scaleTween_;
  engine::TweenHandle rotateTween_;
};

}  // namespace game
