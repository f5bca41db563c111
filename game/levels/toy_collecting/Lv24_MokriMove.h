#pragma once
// Lv24_MokriMove: the walking Mokri doll of the toy collecting level. Once both bins stand, and
// until the last toy is gone, a finger held anywhere on the screen walks the doll toward it at
// `moveSpeed` (never above y = 1), turned to face its way (180 degrees about y when the finger
// lies to its right). The hand guide shows the first time the doll can walk.
//
// Walking into a toy (a collider on `layerTrash` within 0.5) with empty hands picks it up (sound
// 23): the toy leaves the layer for good, is drawn at order 100 and sits on `posCarring`; the doll
// plays "ko_chia_khoa" and stops until the next press. Walking into a bin's mouth (`layerBin`)
// while carrying throws the toy in when the bin is of its kind (ThrowTrashInBin); a bin of
// another kind leaves the doll carrying it.
//
// The button's release always stops the walk, also during the pause, so the doll never walks on
// with no finger down; a press during the pause does nothing.
#include "engine/anim/Skeleton.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/toy_collecting/Lv24_TrashItem.h"

namespace game {

class Lv24_MokriMove : public engine::Behaviour {
 public:
  static constexpr float kReach = 0.5f;
  static constexpr float kMaxY = 1.0f;
  static constexpr float kPointerDepth = 10.0f;
  static constexpr int kPickUpSound = 23;
  static constexpr int kThrowSound = 22;
  static constexpr int kLandSound = 0;
  static constexpr int kCarriedOrder = 100;
  static constexpr int kFallingOrder = 7;
  static constexpr float kSpinSeconds = 0.6f;
  static constexpr float kThrownScale = 0.7f;
  static constexpr float kThrowLegSeconds = 0.3f;
  static constexpr float kThrowHeight = 5.0f;
  static constexpr float kToyGoneSeconds = 2.0f;
  static constexpr float kCheckClearSeconds = 2.5f;
  static constexpr const char* kWalk = "walk";
  static constexpr const char* kIdle = "idle";
  static constexpr const char* kHandsUp = "ko_chia_khoa";

  engine::LayerMask layerTrash;
  engine::LayerMask layerBin;
  float moveSpeed = 2.0f;
  engine::Ref<engine::Skeleton> mokri;  // taken from the manager when it starts
  bool isDragging = false;
  engine::Vector3 targetPosition;
  bool isCarring = false;
  Lv24_TrashType typeTrashCarring = Lv24_TrashType::Plimbo;
  engine::Ref<engine::GameObject> trashCarring;
  engine::Ref<engine::Transform> posCarring;
  engine::Ref<engine::GameObject> handGuide;
  bool isHandGuideActive = false;

  // The pointer on the plane kPointerDepth in front of the main camera; without a camera, the
  // doll's own position.
  engine::Vector3 GetMouseWorldPosition() const;
  void CollectGarbage(engine::Collider2D& toy);
  void ThrowTrashInBin(engine::Collider2D& mouth);
  void CheckClearMokri();

  void Start() override;
  void Update() override;

 private:
  // "ko_chia_khoa" once, then walking on.
  void PlayHandsUp();
  void Play(const char* animation, bool loop);
};

}  // namespace game
