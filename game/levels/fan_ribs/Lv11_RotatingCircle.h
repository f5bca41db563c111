#pragma once
// Lv11_RotatingCircle: one rib of the folding fan (a 2D collider and a sprite on it, its pivot at
// the rib's foot). The rib turns about its pivot by rotationSpeed times the angle the finger
// sweeps around the pivot (CirclingGesture), held within [minAngle, maxAngle].
//
//   Locked    its collider is off in the scene; the fan unlocks the ribs one by one, in order
//   Free      it may be turned: a press anywhere on the ribs picks the front-most free rib under
//             the finger (sound 19 on every press, even one that picks none)
//   Dragged   it follows the finger while a touch or the mouse button is held
//   Settling  released within 10 degrees of its target: a 0.3 s OutBack turn onto it
//   Finished  at its target: sounds 4 and 0, the correct-placement burst, drawn 10 lower and
//             opaque white, collider off, and the fan's next rib is unlocked
// A release elsewhere snaps the rib to its grid (RibLanding.h), which finishes it when that is the
// target and otherwise plays sound 4.
//
// Only a free rib is ever picked, so a locked or finished rib drawn over the free one never keeps
// it from the finger, and the release of the press settles the rib it turned, whichever rib's
// collider took the press. A release while the level is paused only ends the drag.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderPointerHandler.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenHandle.h"
#include "game/levels/fan_ribs/RibLanding.h"
#include "game/mechanics/CirclingGesture.h"

namespace game {

class Lv11_RotatingCircle : public engine::Behaviour, public engine::ColliderPointerHandler {
 public:
  static constexpr int kPickUpSound = 19;
  static constexpr int kRibSound = 4;
  static constexpr int kCorrectSound = 0;
  static constexpr float kSettleSeconds = 0.3f;
  static constexpr int kEffectLayer = 10;
  static constexpr float kEffectScale = 5.5f;
  static constexpr int kFinishedOrderDrop = 10;

  enum class State { Locked, Free, Dragged, Settling, Finished };

  float rotationStep = 30.0f;
  float minAngle = 0.0f;
  float maxAngle = 120.0f;
  float targetAngle = 90.0f;
  float rotationSpeed = 5.0f;
  float currentAngle = 0.0f;  // kept within [minAngle, maxAngle]

  // The rib being turned in `scene`, if any: one at a time, kept in the scene (Scene::State).
  static Lv11_RotatingCircle* currentlyDragging(engine::Scene& scene);
  // The front-most free rib whose collider lies under `worldPoint`; null when none.
  static Lv11_RotatingCircle* SelectTopMostObjectAtPosition(engine::Vector2 worldPoint);

  bool isDragging() const { return state_ == State::Dragged; }
  bool isCorrect() const;
  bool CheckCorrect() const;
  State state() const { return state_; }
  // Frees a locked rib: its collider comes on.
  void Unlock();
  // Ends a drag without settling the rib (another press begins, the rib is disabled).
  void ResetDragging();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnMouseDown() override;
  void OnMouseUp() override;

 private:
  Lv11_RotatingCircle* DraggedRib() const;  // in this rib's scene
  void SetCurrentlyDragging(Lv11_RotatingCircle* rib);
  float Reading() const;
  void SetAngle(float angle);
  void StartDrag(engine::Vector2 worldPoint);
  void Release();
  void Finish();
  void SetColliderEnabled(bool enabled);
  RibLimits Limits() const { return {rotationStep, minAngle, maxAngle, targetAngle}; }

  State state_ = State::Free;
  CirclingGesture gesture_;
  engine::Ref<engine::Collider2D> collider_;
  engine::Ref<engine::SpriteRenderer> spriteRenderer_;
  engine::TweenHandle settleTween_;
};

}  // namespace game
