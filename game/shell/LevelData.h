#pragma once
// LevelData: one entry of the level catalogue (LevelDatabase). A plain record of editor data;
// nothing writes it at run time.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace game {

struct LevelData {
  std::string levelName;                            // the level's scene name; per-level keys use it
  std::shared_ptr<engine::Sprite> levelThumbnail{}; // the picture of its grid button
  bool isUnlock = false;                            // open from the start (the grid opens every level anyway)
  std::shared_ptr<engine::Sprite> hintSprite{};     // its hint picture; null: none
};

}  // namespace game
