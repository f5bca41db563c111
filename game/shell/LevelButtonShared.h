#pragma once
// What the menu's two layouts (the grid: LevelButtonManager and LevelButton; the fixed layout:
// LevelManager) do alike: show a level's best stars, shake the newest level's button, open a
// level through the scene transition, and show the star total once the pending stars are in.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"

namespace game {

class LevelButtonShared {
 public:
  static constexpr const char* StarTotalLabelName = "Txt_Stars";
  // The shake of the newest unlocked level's button: its scale, 1 s a round, strength 0.1,
  // vibrato 2, randomness 90, fading out, OutBack, for ever (it dies with the button).
  static constexpr float kShakeSeconds = 1.0f;
  static constexpr float kShakeStrength = 0.1f;
  static constexpr int kShakeVibrato = 2;
  static constexpr float kShakeRandomness = 90.0f;

  // Every star image shown; the first `stars` with `filledStar`, the rest with `emptyStar`.
  static void ShowStars(const std::vector<engine::Ref<engine::Image>>& starImages,
                        const std::shared_ptr<engine::Sprite>& filledStar,
                        const std::shared_ptr<engine::Sprite>& emptyStar, int stars);
  static engine::TweenHandle StartNewestLevelShake(engine::Transform& button);
  // Asks the scene transition for `levelName`; only an accepted request sets the game's time
  // scale to 1 (a tap during a change does nothing). Without a transition: a warning.
  static void OpenLevel(const std::string& levelName);
  // When an active object named "Txt_Stars" with a text exists: confirms the pending stars into
  // the total (StarManager) and shows the total there. Without that label nothing changes.
  static void ShowConfirmedStarTotal();
};

}  // namespace game
