#pragma once
// Lv17_BroomClean: the broom of the trash sorting level, dragged by its own collider (off until
// the last piece of trash is in a bin). Press: it stands on its start and is drawn at order 15;
// drag frames: it follows the finger (x and y, z = 0), and once it touches the dirt (a collider
// on "Dirt" within 0.5) the sweep starts: the broom hides, the sweeping broom (a skeleton,
// animation "1") shows and plays once, sound 18, the dirt hides 2 s later and the manager checks
// the win 2.5 s later (both by name, so they run with the broom hidden). Release: back on its
// start, at order 1; also a release during the pause, which has nothing else to undo.
#include "engine/anim/Skeleton.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/ColliderPointerHandler.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "game/mechanics/PausableDrag.h"

namespace game {

class Lv17_BroomClean : public engine::Behaviour, public engine::ColliderPointerHandler {
 public:
  static constexpr int kHeldOrder = 15;
  static constexpr int kRestOrder = 1;
  static constexpr float kDirtRadius = 0.5f;
  static constexpr int kSweepSound = 18;
  static constexpr float kHideDirtSeconds = 2.0f;
  static constexpr float kWinCheckSeconds = 2.5f;
  static constexpr const char* kDirtLayer = "Dirt";
  static constexpr const char* kSweepAnimation = "1";

  engine::Vector3 startPosition;
  bool isDragging = false;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::GameObject> dirtObjects;             // the dirt drawings, hidden after the sweep
  engine::Ref<engine::Skeleton> skeletonAnimationBroom;    // the sweeping broom, hidden at first

  void HideDirtObject();
  void CallWinAfterClean();

  void Start() override;
  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;

 private:
  void StartSweep();
  void SetSortingOrder(int order);

  PausableDrag drag_;
};

}  // namespace game
