#pragma once
// Lv16_Cat: the cat of the cat brushing level, dragged onto its spot (hooks: move, up; its scene
// turns isGoStart and the base's pop off, the cat grows by itself).
//   - Each drag frame: upright, drawn at order 7, growing to 1.12 times its scale (0.15 s, OutBack).
//   - Release nearer than `snapThreshold` to `correctPosition`: placed for good (its collider off),
//     it glides there (0.35 s, OutBack) and shrinks back to its own scale; then upright, order 3,
//     sound 14, the correct-placement burst, the brush's collider on and the brush's hand guide.
//   - Released farther: tilted by 10 degrees, order 5, back to where it started (0.25 s, InBack).
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenHandle.h"
#include "game/mechanics/DragAndInteract.h"

namespace game {

class Lv16_Cat : public DragAndInteract {
 public:
  static constexpr float kHeldScale = 1.12f;
  static constexpr float kScaleSeconds = 0.15f;
  static constexpr int kHeldOrder = 7;
  static constexpr int kPlacedOrder = 3;
  static constexpr int kMissedOrder = 5;
  static constexpr float kSnapSeconds = 0.35f;
  static constexpr float kMissTilt = 10.0f;
  static constexpr float kMissReturnSeconds = 0.25f;
  static constexpr int kPlacedSound = 14;
  static constexpr int kEffectOrder = 99;
  static constexpr float kEffectScale = 4.0f;

  engine::Ref<engine::Transform> correctPosition;
  bool isPlacedCorrectly = false;
  float snapThreshold = 0.75f;
  engine::Ref<engine::SpriteRenderer> sprite;  // its own, taken on creation
  engine::Ref<engine::Collider2D> cayCha;      // the brush's, off until the cat is placed
  engine::Ref<engine::GameObject> handGuideClean;
  engine::TweenHandle scaleTween;

  void Awake() override;

 protected:
  void InteractOnMouseMove() override;
  void InteractOnMouseUp() override;

 private:
  void SetOrder(int order);
  void Placed();
};

}  // namespace game
