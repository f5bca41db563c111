#pragma once
// Lv16_Cha: the brush head. Every frame it may check (no pause test: it works whenever it
// touches hairs), it takes up to `maxInteractCount` of the hairs within 0.5 of it on `layer`
// that still hang on the cat (a kinematic body), in the physics query's order. A taken hair
// falls half the time (dynamic, layer "Default", order 5, a trigger, drag 3, an impulse of
// (0.5, -1)) and otherwise sticks to the head (its child, kinematic and still, its collider off).
// Every taken hair counts; when the count reaches the manager's hairs, the level is won and the
// brush's collider (the head's own or its nearest parent's) goes off. After each check the head
// rests `interactCooldown` seconds (scaled time).
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

namespace game {

class Lv16_Cha : public engine::Behaviour {
 public:
  static constexpr float kReach = 0.5f;
  static constexpr float kFallChance = 0.5f;  // a draw above it falls
  static constexpr int kFallenOrder = 5;
  static constexpr float kFallenDrag = 3.0f;

  int maxInteractCount = 2;
  float interactCooldown = 0.1f;
  bool canInteract = true;
  engine::LayerMask layer;  // the hairs still on the cat
  int countHairDrop = 0;

  void Interact();
  engine::Routine InteractCooldown();

  void Update() override;

 private:
  static void Fall(engine::Collider2D& hair);
  void Stick(engine::Collider2D& hair);
  void HairTaken();
};

}  // namespace game
