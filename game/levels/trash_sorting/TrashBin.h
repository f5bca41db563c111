#pragma once
// TrashBin: one of the two bins of the trash sorting level, dragged by its own collider onto a
// spot (BinPlacement.h). Press: drawn at order 10 (its front too), pops to 1.15 times its size
// (0.15 s, OutBack), sound 31. Drag frames: it follows the finger (x and y, z = 0). Release: it
// shrinks back (0.15 s, InBack) and lands on a free spot (the manager has one bin less to place;
// at the end of the flight a correct-placement burst) or flies home (sound 32 at the end); either
// way it ends at order 4, its front at 9. A placed bin no longer reacts.
//
// The first child's sprite renderer, if any, is the bin's front, drawn above the trash; the
// mouth (a collider on "TrashBinMouth", off until the bin is placed) is another child.
// The pause follows PausableDrag: a release during the pause takes the bin back to where the
// press found it.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/ColliderPointerHandler.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/TweenHandle.h"
#include "game/levels/trash_sorting/TrashType.h"
#include "game/mechanics/PausableDrag.h"

namespace game {

class TrashBin : public engine::Behaviour, public engine::ColliderPointerHandler {
 public:
  static constexpr int kPickUpSound = 31;
  static constexpr int kHomeSound = 32;
  static constexpr float kHeldScale = 1.15f;
  static constexpr float kScaleSeconds = 0.15f;
  static constexpr int kHeldOrder = 10;
  static constexpr int kRestOrder = 4;
  static constexpr int kRestFrontOrder = 9;
  static constexpr int kEffectOrder = 50;
  static constexpr float kEffectScale = 3.0f;

  TrashType binType = TrashType::Paper;
  bool isPlaced = false;
  engine::Vector3 startPosition;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Vector3 originalScale = engine::Vector3::one();
  engine::TweenHandle scaleTween;

  void Start() override;
  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;

 private:
  void SetSortingOrder(int body, int front);

  engine::Ref<engine::SpriteRenderer> front_;
  engine::TweenHandle flight_;  // home or onto a spot; a new press stops a flight home
  PausableDrag drag_;
};

}  // namespace game
