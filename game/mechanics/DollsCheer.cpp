/*
 * Starts one separate upward tween for each doll still alive, all within the same call, and
 * returns without waiting for them to land.
 */
#include "game/mechanics/DollsCheer.h"

#include "engine/tween/TransformTweens.h"

namespace game {

using namespace engine;

void DollsCheer::Jump(const std::vector<Ref<GameObject>>& dolls) {
  for (const Ref<GameObject>& entry : dolls) {
    if (GameObject* doll = entry.Get()) {
      Tween::Move(doll->transform(), doll->transform().position() + Vector3(0.0f, kJump, 0.0f), kJumpSeconds)
          .SetEase(Ease::OutBack);
    }
  }
}

}  // namespace game
