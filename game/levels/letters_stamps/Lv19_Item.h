#pragma once
// Lv19_Item: what a letter (Lv19_Letter) and a stamp (Lv19_Stamp) share. Each one reads the
// pointer every frame (nothing while paused or once done): on the frame it goes down, the item
// whose sprite is drawn on top of everything under the finger (FrontMostSpriteAt, over every
// sprite, letters and stamps alike) starts being dragged, unless it is placed; while dragged it
// follows the finger (PointerCarry: the grip plus dragOffsetY, the pause rule); on the frame the
// pointer goes up it stops. Every pick-up draws the item at the manager's next order (sortLayer,
// +2 a pick-up), so the item moved last lies on top. angleDefault is the item's z angle at its
// first frame; it turns back to it (0.15 s, OutBack, unscaled) when let go anywhere but its place.
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "game/mechanics/PointerCarry.h"

namespace game {

class Lv19_Item : public engine::Behaviour {
 public:
  static constexpr float kTurnSeconds = 0.15f;
  static constexpr int kPickUpSound = 19;
  static constexpr int kStickSound = 0;
  static constexpr int kMissSound = 5;

  engine::Ref<engine::Transform> targetSlot;
  float snapDistance = 0.5f;  // x-y distance to targetSlot below which the item lands
  float dragOffsetY = 0.0f;
  float angleDefault = 0.0f;
  bool isPlaced = false;
  bool isDone = false;

  bool isDragging() const { return carry_.held(); }
  engine::SpriteRenderer* spriteRenderer() const { return spriteRenderer_.Get(); }

  void Awake() override;
  void Start() override;
  void Update() override;
  void StartDragging();
  void StopDragging();

 protected:
  Lv19_Item() = default;

  // The item's own part of a pick-up and of a drop.
  virtual void OnPickedUp() = 0;
  virtual void OnDropped() = 0;

  // Whether the item lies within snapDistance of its place.
  bool NearPlace() const;
  // Turns the item to `degrees` about z (0.15 s, OutBack, unscaled time).
  void TurnTo(float degrees);
  // Fixes the item on `place` for good: a child of it, done, its collider off.
  void Settle(engine::Transform& place);
  void SetSortingOrder(int order);
  // The next pick-up order of the manager (sortLayer, then +2); 0 without a manager.
  static int NextPickUpOrder();

 private:
  PointerCarry carry_;
  engine::Ref<engine::SpriteRenderer> spriteRenderer_;
  engine::Ref<engine::Collider2D> col_;
};

}  // namespace game
