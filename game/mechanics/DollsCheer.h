#pragma once
// DollsCheer: how the dolls of the trash levels (Lv17, Lv24) cheer at the win: each jumps up by
// 1.7 world units in 0.5 s (OutBack) and stays there. A doll that is gone is passed over.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"

namespace game {

struct DollsCheer {
  static constexpr float kJump = 1.7f;
  static constexpr float kJumpSeconds = 0.5f;

  static void Jump(const std::vector<engine::Ref<engine::GameObject>>& dolls);
};

}  // namespace game
