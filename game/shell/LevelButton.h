#pragma once
// LevelButton: one tile of the menu's level grid, made by LevelButtonManager from its template
// and set up with one catalogue entry: the level's number, its thumbnail, its best stars
// ("<levelName>_Stars") and a tap that opens the level. Every level is open: the lock cover is
// hidden. The newest unlocked level's tile ("JustUnlockedLevel"; the tile numbered 1 while that
// is not stored) shakes until the tile is destroyed.
#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/LevelData.h"

namespace game {

class LevelButton : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> levelNameText;   // the level's number
  engine::Ref<engine::Image> thumbnailImage;
  engine::Ref<engine::Button> playButton;
  engine::Ref<engine::GameObject> lockedOverlay;
  int indexLv = 0;                           // catalogue index + 1
  std::vector<engine::Ref<engine::Image>> starImages;
  std::shared_ptr<engine::Sprite> filledStar, emptyStar;

  // Shows entry `index` of the catalogue and makes a tap open it.
  void Setup(const LevelData& data, int index);
  // Opens the level through the scene transition.
  void OnLevelButtonClicked(const LevelData& data);
};

}  // namespace game
