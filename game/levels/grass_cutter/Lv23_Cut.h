#pragma once
// Lv23_Cut: the grass cutter. While a finger is held on the screen the cutter drives straight
// toward it (3.5 units a second), its up side turned to face it, and the engine hum (sound 21)
// restarts whenever the effects source falls silent. Each frame it cuts at most one blade on
// `layerInteract` within 0.8 of it: the blade leaves the grass layer, takes the cut picture
// (`_spriteGrassAfterCut`'s sprite) at order 5, the burst plays on the cutter, the blade goes 3 s
// later and the manager's win test for it comes then (CheckWin, by name). After a cut the cutter
// eases down to 2 units a second for 0.3 s, then back up.
//
// A paused frame does nothing (a press then is not taken), but a release always ends the drive,
// also during the pause, so the cutter never sets off again toward a finger that has gone.
// Sitting on the finger it keeps the way it faces.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"

namespace game {

class Lv23_Cut : public engine::Behaviour {
 public:
  static constexpr float kCutRadius = 0.8f;
  static constexpr float kFullSpeed = 3.5f;
  static constexpr float kSlowSpeed = 2.0f;
  static constexpr float kSlowEasing = 10.0f;  // per second, toward kSlowSpeed
  static constexpr float kFullEasing = 2.0f;   // per second, back to kFullSpeed
  static constexpr int kCutBladeOrder = 5;
  static constexpr float kBladeLingerSeconds = 3.0f;
  static constexpr int kMotorSound = 21;

  engine::LayerMask layerInteract;  // uncut grass
  engine::Ref<engine::SpriteRenderer> _spriteGrassAfterCut;
  bool isDragging = false;
  engine::Vector3 targetPosition;
  float currentSpeed = kFullSpeed;
  float grassSlowDuration = 0.3f;
  float grassSlowTimer = 0.0f;

  engine::Vector3 GetMouseWorldPosition() const;
  void HandleGrassCut(engine::Collider2D& target);
  void CheckWin();

  void Start() override;
  void Update() override;

 private:
  void Drive(const engine::Vector3& direction);
};

}  // namespace game
