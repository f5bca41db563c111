#pragma once
// SkeletonController: two ready-made plays for a skeleton-animated object, for wiring in scenes
// (an event or a call by name). On creation it finds its object's Skeleton and plays "walk" on
// a loop; PlayAttack plays "eat" once and PlayWalk "walk" on a loop. Without a Skeleton it logs
// that once and does nothing.
#include "engine/anim/Skeleton.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"

namespace game {

class SkeletonController : public engine::Behaviour {
 public:
  engine::Ref<engine::Skeleton> skeletonAnimation;

  void Awake() override;
  void PlayAttack();
  void PlayWalk();
};

}  // namespace game
