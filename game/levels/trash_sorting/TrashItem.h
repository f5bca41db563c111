#pragma once
// TrashItem: a piece of trash of the trash sorting level, dragged by its own collider.
//
// Press: held; sound 31; it pops to 1.2 times its size and turns upright (0.15 s each, OutBack),
// drawn at order 15. Drag frames: it follows the finger (x and y, z = 0), and the manager's hint
// clock starts over. Release: its collider goes off, it shrinks back (0.15 s, InBack) and tilts
// to a random angle within 15 degrees (0.15 s, InOutCubic). A bin mouth within 0.5 of it whose
// bin takes its kind swallows it: it arcs into the bin (FallIntoBin) and is done. A miss or the
// wrong bin sends it home (0.5 s, InOutQuad), where it is drawn at order 5, sounds 32 and can be
// taken again; it keeps its tilt.
//
// The pause follows PausableDrag: a release during the pause takes the piece back to where the
// press found it, at its size of then.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderPointerHandler.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "game/levels/trash_sorting/TrashType.h"
#include "game/mechanics/PausableDrag.h"

namespace game {

class TrashItem : public engine::Behaviour, public engine::ColliderPointerHandler {
 public:
  static constexpr int kPickUpSound = 31;
  static constexpr int kHomeSound = 32;
  static constexpr int kInBinSound = 0;
  static constexpr float kHeldScale = 1.2f;
  static constexpr float kTurnSeconds = 0.15f;
  static constexpr float kMaxTilt = 15.0f;
  static constexpr float kHomeSeconds = 0.5f;
  static constexpr float kMouthRadius = 0.5f;
  static constexpr float kFallSeconds = 0.5f;
  static constexpr float kFallEndAboveMouth = 2.5f;  // where the arc ends, above the mouth's point
  static constexpr float kFallArcHeight = 3.5f;      // the arc's control point above the middle
  static constexpr int kHeldOrder = 15;
  static constexpr int kRestOrder = 5;
  static constexpr int kEffectOrder = 50;
  static constexpr float kEffectScale = 2.5f;
  static constexpr const char* kMouthLayer = "TrashBinMouth";

  TrashType trashType = TrashType::Paper;
  engine::Vector3 startPosition;
  bool isDragging = false;
  engine::Vector3 posDrop = engine::Vector3(0.0f, 2.0f, 0.0f);  // the mouth it was dropped into
  engine::Ref<engine::SpriteRenderer> sprite;
  engine::Vector3 originalScale = engine::Vector3::one();
  engine::TweenHandle scaleTween, rotateTween;
  bool isDone = false;
  engine::Ref<engine::Collider2D> col;  // off while it flies home or into a bin

  // The idle hint: a punch of its size and a shake of its tilt, not while it is held or flying.
  void ShowHintPopup();

  void Start() override;
  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;

 private:
  void KillTweens();
  void SetSortingOrder(int order);
  // The arc into the bin: a quadratic Bezier from here to kFallEndAboveMouth above posDrop, over
  // a point kFallArcHeight above the middle, shrinking to half its size, in kFallSeconds of game
  // time; then it is hidden and done, with a correct-placement burst and sound 0.
  engine::Routine FallIntoBin();

  PausableDrag drag_;
};

}  // namespace game
