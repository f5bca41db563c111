#pragma once
// LevelManager: one button of the menu's fixed layout, placed in the editor, naming its level
// ("Lv" and the level's number). When it starts it marks its own level unlocked (committed),
// shows the level's best stars, tints the level's picture in `listImagePendingUnlockLv`, shakes
// when it is the newest level ("JustUnlockedLevel", "Lv1" while that is not stored), and flies
// the level's new stars ("<levelName>_NewStars") to the star total one after another, 1 s each
// and 0.1 s apart, then shows the confirmed total on the active text named "Txt_Stars". The new
// stars are cleared (committed) as the flight starts, so it plays only once.
//
// With the remote switch isSwapLv1_2 on, levels 1 and 2 trade their pictures (SwapLv1_2).
//
// It also saves a won level's progress with the next level derived from the name.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

class LevelManager : public engine::Behaviour {
 public:
  static constexpr float kStarFlightSeconds = 1.0f;  // game time
  static constexpr float kStarGapSeconds = 0.1f;     // game time, after each flight

  std::string levelName;  // "Lv<number>"
  engine::Ref<engine::Button> levelButton;
  std::vector<engine::Ref<engine::Image>> starImages;
  std::shared_ptr<engine::Sprite> filledStar, emptyStar;
  engine::Ref<engine::GameObject> unlockScene;   // the lock cover, hidden
  engine::Ref<engine::GameObject> starPrefab;    // one flying star
  engine::Ref<engine::RectTransform> starTarget; // where the stars fly (the star total)
  engine::Ref<engine::Canvas> starCanvas;        // the flying stars are made under it
  std::vector<engine::Ref<engine::Image>> listImagePendingUnlockLv;  // one picture per level number

  // Marks the level unlocked (committed) and shows its status: lock hidden, stars, picture tint,
  // the shake of the newest level.
  void LoadLevelStatus();
  // Opens the level through the scene transition (time scale 1 when the request is accepted).
  void OnLevelButtonClicked();
  // Flies `starCount` stars from this button to `starTarget`, then shows the confirmed total.
  void SpawnStarsEffect(int starCount);

  // The star rule of LevelButtonManager::SaveLevelProgress; then "Lv<n>" and "Lv<n+1>" are
  // marked unlocked and "Lv<n+1>" the newest, n being the whole number after the name's first
  // two characters. A name of another form is logged and unlocks nothing. Commits.
  static void SaveLevelProgress(const std::string& level, int stars);

  void Start() override;

 private:
  engine::Routine FlyStars(int starCount);
  // The level's number from all the digits of its name, with 1 and 2 exchanged while the remote
  // switch isSwapLv1_2 is on; -1 for a name without digits.
  int DisplayedLevelNumber() const;
};

}  // namespace game
