/*
 * Looks up the Skeleton once in Awake and sends both plays to index 0; nothing here goes back to
 * the walk after an "eat", so the caller has to ask for it with PlayWalk.
 */
#include "game/levels/doll_sorting/SkeletonController.h"

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

using namespace engine;

void SkeletonController::Awake() {
  skeletonAnimation = Ref<Skeleton>(GetComponent<Skeleton>());
  if (!skeletonAnimation) {
    LogError(name() + ": SkeletonController needs a Skeleton on its object");
    return;
  }
  PlayWalk();
}

void SkeletonController::PlayAttack() {
  // Checked on each call, so a play asked for without a Skeleton does nothing.
  if (Skeleton* skeleton = skeletonAnimation.Get()) skeleton->SetAnimation(0, "eat", false);
}

void SkeletonController::PlayWalk() {
  if (Skeleton* skeleton = skeletonAnimation.Get()) skeleton->SetAnimation(0, "walk", true);
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<SkeletonController>("SkeletonController")
                                               .Base<Behaviour>()
                                               .Method("PlayAttack", &SkeletonController::PlayAttack)
                                               .Method("PlayWalk", &SkeletonController::PlayWalk);
}  // namespace

}  // namespace game
