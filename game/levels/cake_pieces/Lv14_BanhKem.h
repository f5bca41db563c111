#pragma once
// Lv14_BanhKem: a piece of the cream cake, lying tilted until the player carries it (through its
// collider; PointerCarry: the grip plus dragOffsetY, the pause rule) onto one of the places listed
// for it. Each place is an object whose sprite is the finished picture of that spot of the cake,
// shown faded until a piece takes it; several pieces may list one place.
//
// Press (not once placed): sound 19; drawn at sortOtherDrag; grows to zoomMax and turns upright
// (0.15 s each, OutBack, unscaled time).
// Release: the nearest listed place still free (PlaceToTake) within snapDistance takes the piece:
// sound 0, its body is held in place, it slides there (0.2 s, OutQuad) and bursts (EffectCorrect,
// order 99, scale 2.5), it is placed and done (collider off, drawn at sortOtherDrog), it takes the
// place's picture, the manager checks the cake, and the place is used up (destroyed) for every
// piece that lists it. With none in reach: sound 5 and it stays where it was let go. Either way it
// shrinks to zoomMin (0.15 s, InBack).
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderPointerHandler.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "game/mechanics/PointerCarry.h"

namespace game {

class Lv14_BanhKem : public engine::Behaviour, public engine::ColliderPointerHandler {
 public:
  static constexpr float kZoomSeconds = 0.15f;
  static constexpr float kSlideSeconds = 0.2f;
  static constexpr int kPickUpSound = 19;
  static constexpr int kPlaceSound = 0;
  static constexpr int kMissSound = 5;
  static constexpr int kEffectOrder = 99;
  static constexpr float kEffectScale = 2.5f;

  std::vector<engine::Ref<engine::Transform>> targetSlots;  // the places this piece may take
  float snapDistance = 0.5f;
  float zoomMax = 1.1f;
  float zoomMin = 1.0f;
  float dragOffsetY = 0.0f;
  int sortOtherDrag = 10;  // while carried
  int sortOtherDrog = 7;   // once placed
  bool isPlaced = false;
  bool isDone = false;

  bool isDragging() const { return carry_.held(); }

  void Awake() override;
  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;

 private:
  void TakePlace(engine::Transform& place);
  void SetSortingOrder(int order);

  PointerCarry carry_;
  engine::Ref<engine::SpriteRenderer> spriteRenderer_;
  engine::Ref<engine::Rigidbody2D> rb_;
  engine::Ref<engine::Collider2D> col_;
};

}  // namespace game
