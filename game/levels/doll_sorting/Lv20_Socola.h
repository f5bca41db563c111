#pragma once
// Lv20_Socola: the chocolate of the doll sorting level, dragged to the doll character's mouth
// through its own collider's press and release.
//   - Idle (not held) for idleThreshold seconds of game time: it wobbles (±5° about its rest,
//     0.2 s back and forth) and its glow (flashHintObject) fades in and out; a press stops both.
//     The idle clock also runs while it is held, so a long carry ends in a wobble.
//   - Press: held, popped to zoomMax (0.15 s, OutBack), sound 19; it follows the finger.
//   - Release within snapDistance (x, y) of targetSlot (the hidden key at the mouth): eaten. Sound
//     27, the character plays "eat", the chocolate is gone and 3 s later the key shows up (GetKey,
//     sound 0). Released over a doll it slides home (0.3 s, OutBack); anywhere else it stays. A
//     miss plays sound 5. It shrinks to zoomMin (0.15 s, InBack).
// The pause is the game's rule (PausableDrag): a press during the pause is refused, and a release
// during the pause ends the carry and sends the chocolate back to where it was picked up.
// The glow is needed for the hint; without one the chocolate logs that once and plays on
// without it.
#include "engine/core/Math.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderPointerHandler.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "game/mechanics/PausableDrag.h"

namespace game {

class Lv20_Socola : public engine::Behaviour, public engine::ColliderPointerHandler {
 public:
  static constexpr int kPickUpSound = 19;
  static constexpr int kEatSound = 27;
  static constexpr int kMissSound = 5;
  static constexpr int kKeySound = 0;
  static constexpr float kZoomSeconds = 0.15f;
  static constexpr float kHomeSeconds = 0.3f;
  static constexpr float kKeyDelaySeconds = 3.0f;
  static constexpr float kWobbleDegrees = 5.0f;
  static constexpr float kWobbleSeconds = 0.2f;
  static constexpr float kFlashSeconds = 0.4f;

  engine::Ref<engine::Transform> targetSlot;  // the key object, where the chocolate must go
  float snapDistance = 0.5f;
  float zoomMax = 1.1f;
  float zoomMin = 1.0f;
  float dragOffsetY = 0.0f;
  float idleThreshold = 5.0f;
  engine::Ref<engine::GameObject> flashHintObject;  // the glow over the chocolate
  bool isDragging = false;
  bool isPlaced = false;
  bool isDone = false;
  engine::Vector3 offset;
  engine::Vector3 startPos;
  engine::Quaternion originalRotation;
  float idleTimer = 0.0f;

  void Start() override;
  void Update() override;
  void OnMouseDown() override;
  void OnMouseUp() override;

  void StartShake();
  void StopShake();
  void GetKey();

 private:
  engine::Routine FlashEffect();
  // The glow's sprite; null (told once) when flashHintObject is not set or has none.
  engine::SpriteRenderer* Glow();
  void Eat();

  PausableDrag drag_;
  engine::TweenHandle shakeTween_;
  engine::Coroutine flashCoroutine_;
  bool warnedNoGlow_ = false;
  engine::Ref<engine::Rigidbody2D> rb_;
  engine::Ref<engine::Collider2D> col_;
};

}  // namespace game
