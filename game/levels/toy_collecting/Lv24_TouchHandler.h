#pragma once
// Lv24_TouchHandler: one piece of the toy collecting level's last stage, which reads the pointer
// itself every frame. A press where this piece is the front-most sprite under the finger
// (FrontMostSpriteAt) picks it up: sound 19, it keeps its grip offset, is drawn at the manager's
// sortLayer (which grows by 2), and turns upright. While held it follows the finger. Let go
// within `snapDistance` of `targetPosition` (x and y): sound 0, it sits there at order 4, upright,
// its collider off, and the manager checks the win; elsewhere: sound 5, it stays where it was
// let go, tilted 10 degrees one way or the other. Turns take 0.15 s (OutBack, unscaled time).
//
// The carry is a PointerCarry (which keeps the grip offset), so the pause follows PausableDrag:
// a press during the pause is refused, and a release during the pause ends the drag and takes the
// piece back to where the press found it.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "game/mechanics/PointerCarry.h"

namespace game {

class Lv24_TouchHandler : public engine::Behaviour {
 public:
  static constexpr int kPickUpSound = 19;
  static constexpr int kPlacedSound = 0;
  static constexpr int kMissSound = 5;
  static constexpr int kPlacedOrder = 4;
  static constexpr float kTurnSeconds = 0.15f;
  static constexpr float kMissTilt = 10.0f;

  engine::Ref<engine::Transform> targetPosition;  // its place
  float snapDistance = 0.5f;
  bool isPlaced = false;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::Collider2D> col;
  bool isDragging = false;

  void StartDragging();
  void StopDragging();

  void Start() override;
  void Update() override;

 private:
  void TurnTo(float degrees);

  PointerCarry carry_;
};

}  // namespace game
