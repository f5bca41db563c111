#pragma once
// PouringSystem: a bottle that pours where the player presses. Each press (anywhere on the
// screen) sends the bottle gliding to the press point (its world x and y, z 0) at moveSpeed
// units a second and starts pouring at once: "isPouring" on bottleAnimator (the tilt) and a
// stream (pouringWaterPrefab at pourPoint, a child of the bottle, so it moves and tilts with it).
// The release stops the pouring and removes the stream.
//
// While it pours, the water inside sinks by speedReduceWaterInside a second (waterInside's local
// y scale shows the level; it starts as the level). An empty bottle starts no stream, and one
// that runs dry while pouring stops at once: the stream goes and the glass below gets no more.
// The inside water is kept level against the bottle's tilt (-0.015 x the bottle's z angle).
// Nothing here reads the level's pause flag and nothing is reported: a scene that uses the
// bottle checks for itself (GlassFill::fillAmount, for one).
#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace game {

class PouringSystem : public engine::Behaviour {
 public:
  static constexpr float kArrivedWithin = 0.1f;
  static constexpr float kInsideTiltShare = -0.015f;

  // Editor data.
  engine::Ref<engine::GameObject> pouringWaterPrefab;
  engine::Ref<engine::Transform> pourPoint;
  engine::Ref<engine::SpriteRenderer> waterInside;
  engine::Ref<engine::Animator> bottleAnimator;  // with the bool "isPouring"
  float speedReduceWaterInside = 0.4f;
  float moveSpeed = 5.0f;

  // Run-time state.
  engine::Ref<engine::GameObject> currentWater;  // the live stream
  bool isPouring = false;
  float waterLevel = 1.0f;
  engine::Vector3 targetPosition;
  bool isMoving = false;

  void Start() override;
  void Update() override;

  void SetTargetPosition();
  void StartPouring();
  void StopPouring();
  void MoveToTarget();
  void UpdateWaterLevel();
};

}  // namespace game
