#pragma once
// SceneSystemManager: the handlers that the scenes' buttons are wired to (scene data): the win
// panel's next-level buttons, retry, a scene by name, quitting, clearing the saved data, the
// audio settings, the click sound, stickers for a rewarded video and the menu's exit event.
// Each is a thin step over the long-lived keepers, looked up at every call; a missing one is
// warned and the handler does nothing. It has no fields: the loading scene's heads-up display
// and the menu each carry one.
//
// Scene changes go through SceneTransition: a tap during a change does nothing (the level it
// leaves is not unlocked twice, nothing is written, "level_exit" is sent once). The time scale
// is left as it is: a popup's stopped time stays stopped under the cover, so nothing the level
// had scheduled (a win) fires in a level being left, and the new scene's reset sets it to 1.
// Clearing the saved data also sets the audio settings in memory back to the emptied store's.
//
// When it starts, an active "Txt_Stars" label (the menu's) shows the stored star total; in the
// menu this one comes after the level grid, which confirms the pending stars first, so both
// show the same total.
#include <string>

#include "engine/scene/Behaviour.h"

namespace game {

class SceneSystemManager : public engine::Behaviour {
 public:
  static constexpr const char* SkipVideoPlacement = "SkipFree";
  static constexpr int kClickSound = 3;  // AudioManager's effect index of a button tap

  // The next catalogue level, or "Home" (with a warning) after the last one and from a scene
  // the catalogue does not hold. Unlocks nothing.
  void NextScene();
  // After a watched rewarded video ("SkipFree"): LoadNextSceneNoReWard. A failed or missing
  // video changes nothing.
  void LoadNextScene();
  // The next catalogue level, stored unlocked and the newest (committed), or "Home" with a
  // warning when there is none.
  void LoadNextSceneNoReWard();
  void LoadScene(const std::string& sceneName);
  // The active scene again; the scene-load reset restarts the level (3 stars, hint locked).
  void RetryGame();
  void QuitGame();
  // Deletes every stored key (progress, settings, stickers, consent: the framework's and the
  // services' too), commits, then RetryGame. Values held in memory (the audio settings) stay
  // until the next start, which then opens level 1.
  void ResetGameData();
  void OnOffBGMusic();
  void OnOffBGSound();
  void OnOffBGVibrate();
  void NextBGMusicSound();
  void PreviousBGMusicSound();
  void ButtonSoundEffect();
  // A rewarded video ("Sticker") for `count` stickers.
  void AddStickerAds(int count);
  // "level_exit" with the active scene's name.
  void TrackExitFromHome();
  // Asks for this component's "Pause" 1 s later. There is no such method, so the call by name
  // logs its error at once and nothing is scheduled.
  void PauseGameAfterTime();

  void Start() override;

 private:
  // Opens the next level or "Home"; false when the request was refused.
  bool OpenNextLevel();
};

}  // namespace game
