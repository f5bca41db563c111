#pragma once
// LoadingManager: the loading screen of the first scene. Once the analytics start-up has ended
// (FirebaseInit's OnFirebaseReady, also after a failed or offline start, and also when it ended
// before this component subscribed), it picks the first real scene, fills the progress bar over
// at least `fillTime` seconds of game time, waits twice 0.5 s and switches to that scene
// directly: no covering transition and no "level_start".
//
// The bar shows what is still awaited: while the consent step (UMP) has not ended it stops
// short of full (kAwaitingConsentValue), and the scene is let in only once it has, so a first
// run's consent form shows over the loading screen and its tap never reaches the level. A
// consent step that has not ended kConsentWaitLimitSeconds after the bar could have filled is
// no longer waited for (warned); without a UMP in the scene nothing is waited for.
//
// The first scene is "Home" once the catalogue's first level is marked unlocked
// ("<levels[0].levelName>_Unlocked" = 1), otherwise that first level itself, so a new player
// starts straight in level 1. An empty catalogue gives "Home"; so does a first level that the
// build does not hold, or no catalogue at all, with a warning.
//
// A tester's run with `--level NAME` sets `levelToOpen` before Start: the loading scene's keepers
// start as usual, and this component opens that level at once as the level grid does (through
// the scene transition), without the analytics wait, the bar and the first-level choice.
//
// The game runs at 30 frames per second while loading and at 60 once the scene is let in
// (Runtime::targetFrameRate).
#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/shell/LevelDatabase.h"

namespace game {

class LoadingManager : public engine::Behaviour {
 public:
  static constexpr int kLoadingFrameRate = 30;
  static constexpr int kPlayingFrameRate = 60;
  // What a background load that is held back from activation reports once it has loaded.
  static constexpr float kHeldBackLoadProgress = 0.9f;
  static constexpr float kAwaitingConsentValue = 0.9f;
  static constexpr double kConsentWaitLimitSeconds = 10.0;

  engine::Ref<engine::Slider> slider;    // the progress bar, 0..1
  engine::Ref<engine::Text> percentText;
  float fillTimeStart = 3.0f;   // seconds: the least time the bar takes to fill
  float fillTime = 3.0f;        // the fill time in use, copied from fillTimeStart at start
  std::string sceneToLoad = "Home";
  std::shared_ptr<LevelDatabase> levelDatabase;
  std::string levelToOpen;  // set by the program's --level, never by a scene

  // The ready handler: starts the loading routine.
  void Init();

  // The bar after `elapsed` seconds of filling while the load reports `loadProgress` (0..0.9):
  // the slower of the two, 0..1. A fill time of 0 or less leaves the load's progress alone.
  static float BarValue(double elapsed, float fillTime, float loadProgress);
  // "<v x 100, no decimals>%", halves rounded away from zero ("13%" for 0.125).
  static std::string PercentLabel(float value);

  void Start() override;

 private:
  engine::Routine LoadFirstScene();
  std::string ChooseFirstScene() const;
  void OpenLevelAtOnce();
  // This component's catalogue, else the GameStateChecker's; null (warned) without either.
  const LevelDatabase* Catalogue() const;
  void ShowProgress(float value);
  // Whether the bar still waits for the consent step, `elapsed` seconds into the fill.
  bool AwaitingConsent(double elapsed);

  bool consentWaitEnded_ = false;
};

}  // namespace game
