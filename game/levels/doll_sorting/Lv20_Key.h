#pragma once
// Lv20_Key: the key of the doll sorting level. Hidden (sprite and collider off) until the eaten
// chocolate brings it (KeyAppear): then the drag guide shows, the doll character walks off to the
// left ("walk", 15 units in 7 s) and, 5 s later, the glow pulses until the key is in the lock.
//   - Press: held, popped to zoomMax (0.15 s, OutBack), sound 19; it follows the finger.
//   - Release within snapDistance (x, y) of the lock (targetSlot): it sits in the lock (sound 0,
//     the tapping hand shows, its sprite becomes spriteKeyPrepareUnlock's) and takes no more
//     releases. Released over a doll it slides home (0.3 s, OutBack); anywhere else it stays and
//     the glow starts again 5 s later. A miss plays sound 5. It shrinks to zoomMin (InBack).
//   - A press on the key in the lock turns it: spriteKeyUnlock's sprite, the door plays "open",
//     the key's collider goes off and the sorting begins (isDoorOpen, the hint routine).
// The pause is the game's rule (PausableDrag): a press during the pause is refused, and a release
// during the pause ends the carry and sends the key back to where it was picked up.
#include "engine/core/Math.h"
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

class Lv20_Key : public engine::Behaviour, public engine::ColliderPointerHandler {
 public:
  static constexpr int kPickUpSound = 19;
  static constexpr int kLockSound = 0;
  static constexpr int kMissSound = 5;
  static constexpr float kZoomSeconds = 0.15f;
  static constexpr float kHomeSeconds = 0.3f;
  static constexpr float kWalkOff = 15.0f;
  static constexpr float kWalkSeconds = 7.0f;
  static constexpr float kGlowDelaySeconds = 5.0f;
  static constexpr float kGlowSeconds = 0.5f;
  static constexpr float kGlowScale = 1.2f;

  engine::Ref<engine::Transform> targetSlot;  // the lock
  float snapDistance = 0.5f;
  float zoomMax = 1.1f;
  float zoomMin = 1.0f;
  float dragOffsetY = 0.0f;
  engine::Ref<engine::SpriteRenderer> spriteKeyPrepareUnlock;  // its sprite: the key in the lock
  engine::Ref<engine::SpriteRenderer> spriteKeyUnlock;         // its sprite: the key turned
  engine::Ref<engine::GameObject> flashHintObject;             // the glow over the key; optional
  engine::Ref<engine::GameObject> handGuide;                   // shown when the key shows up
  engine::Ref<engine::GameObject> handClick;                   // shown when the key is in the lock
  bool isDragging = false;
  bool isPlaced = false;
  bool isDone = false;
  engine::Vector3 offset;
  engine::Vector3 startPos;

  void Start() override;
  void Update() override;
  void OnMouseDown() override;
  void OnMouseUp() override;

  void KeyAppear();
  void StartLoopEffectWithDelay();
  void StopAllEffects();

 private:
  engine::Routine LoopShakeAndFlashWithDelay();
  void Turn();
  void SitInLock();
  void TakeSpriteOf(const engine::Ref<engine::SpriteRenderer>& reference);

  PausableDrag drag_;
  engine::Ref<engine::SpriteRenderer> spriteRenderer_;
  engine::Ref<engine::Collider2D> col_;
  engine::Ref<engine::Rigidbody2D> rb_;
  engine::Ref<engine::SpriteRenderer> flashRenderer_;
  engine::TweenHandle flashAlphaTween_;
  engine::TweenHandle flashScaleTween_;
  engine::Coroutine loopEffectCoroutine_;
};

}  // namespace game
