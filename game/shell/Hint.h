#pragma once
// Hint: the heads-up display's hint button and the panel with the running level's hint picture
// (the catalogue entry's hintSprite). The first two catalogue levels show it for free; any other
// level first asks for a rewarded video ("Hint") that costs one of the level's stars, and is free
// from then until the next scene load (GameStateChecker's isHint and stars, reset at every load).
// While the picture or the video is up the time scale is 0 and isPause holds the level.
//
// A level without a picture never stops: the warning is logged and nothing else happens (no
// time stop, no video, no star spent), since there would be no panel to close.
//
// It stands on the long-lived heads-up display; its buttons are bound when it starts.
#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/shell/LevelDatabase.h"

namespace game {

class Hint : public engine::Behaviour {
 public:
  static constexpr const char* VideoPlacement = "Hint";

  engine::Ref<engine::Image> hintImageUI;  // shows the picture inside the panel
  engine::Ref<engine::GameObject> hintPanel;
  engine::Ref<engine::Button> hintButton;   // opens the hint
  engine::Ref<engine::Button> closeButton;  // closes the panel
  // The catalogue; replaced by GameStateChecker's at every ShowHint.
  std::shared_ptr<LevelDatabase> levelDatabase;

  void ShowHint();
  // Closes the panel: time scale 1, isPause off.
  void HideHint();
  // The video was watched: a star is spent, the hint unlocked for this level, the picture shown.
  void OnRewardSuccess();
  // No video, or a failed one: time scale 1, isPause off (a failed video's popup then holds
  // the game until it is closed).
  void OnRewardFail();
  // The hintSprite of the catalogue entry named after the active scene; null (warned) when the
  // catalogue has no such entry.
  std::shared_ptr<engine::Sprite> GetHintSpriteForCurrentLevel();
  // The number at the end of the active scene's name, minus 1 ("Lv12" → 11); -1 (warned)
  // when the name ends in no number.
  int GetSceneNumberFromName() const;

  void Start() override;

 private:
  // Puts `picture` in the panel and shows it; time scale 0 and isPause on.
  void ShowPicture(std::shared_ptr<engine::Sprite> picture);
  // Whether the active scene is one of the catalogue's first two levels.
  bool IsFreeLevel() const;
};

}  // namespace game
