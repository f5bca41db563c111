/*
 * Runs the loading screen from start-up to the first real scene. Start either opens a preset level
 * at once or leaves Init to begin a coroutine, which picks the scene, moves the bar once a frame,
 * lets it settle and loads. The bar's value is the smaller of fill time and load progress, capped
 * while consent is pending, so reaching 1 is the single signal that loading may go on. Problems
 * with the catalogue or the first level lead to the fallback scene instead of stopping the start.
 */
#include "game/shell/LoadingManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "game/services/FirebaseInit.h"
#include "game/services/UMP.h"
#include "game/shell/GameStateChecker.h"
#include "game/shell/LevelButtonShared.h"
#include "game/shell/LevelProgress.h"
#include "game/shell/NextLevel.h"
#include "game/shell/SceneTransition.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PrefsStore.h"

namespace game {

using namespace engine;

namespace {
constexpr float kSettleSeconds = 0.5f;  // each of the two waits between a full bar and the switch
}  // namespace

void LoadingManager::Start() {
  // Copied before either branch, because the bar and the consent limit both read fillTime.
  fillTime = fillTimeStart;
  if (!levelToOpen.empty()) {
    OpenLevelAtOnce();
    return;
  }
  FirebaseInit* firebase = FirebaseInit::Instance();
  if (!firebase) {
    LogWarning("LoadingManager: no FirebaseInit in the loading scene, so loading starts without "
               "waiting for the analytics start-up");
    Init();
    return;
  }
  // The start may have ended before this component started; then the handler runs at once.
  firebase->WhenStartEnded(Ref<Object>(this), [this] { Init(); });
}

void LoadingManager::Init() { StartCoroutine(LoadFirstScene()); }

Routine LoadingManager::LoadFirstScene() {
  Runtime::Current().targetFrameRate = kLoadingFrameRate;
  // Replaces whatever the scene stored in sceneToLoad. The choice is made once, before the bar
  // moves.
  sceneToLoad = ChooseFirstScene();
  // Our scenes are built in one step at the end of a frame, so a held-back load has nothing
  // left to load: the bar follows the fill time.
  const float loadProgress = kHeldBackLoadProgress;
  double elapsed = 0.0;
  while (true) {
    elapsed += Time().deltaTime;
    float value = BarValue(elapsed, fillTime, loadProgress);
    // The cap is below 1, so the loop cannot end while consent is pending, even with the fill
    // complete. With a fill time of 3 s, the bar shows 0.5 at 1.5 s and holds at 0.9 from 2.7 s
    // until the wait ends.
    if (AwaitingConsent(elapsed)) value = std::min(value, kAwaitingConsentValue);
    ShowProgress(value);
    // Tested after ShowProgress, so the full bar and "100%" are set before the settling waits
    // begin.
    if (value >= 1.0f) break;
    co_await NextFrame();
  }
  co_await WaitForSeconds(kSettleSeconds);
  co_await WaitForSeconds(kSettleSeconds);
  Runtime::Current().targetFrameRate = kPlayingFrameRate;
  Scenes().LoadScene(sceneToLoad);  // replaces the loading scene at the end of this frame
}

// Sets the playing frame rate directly, as this path never enters the coroutine that switches it.
void LoadingManager::OpenLevelAtOnce() {
  Runtime::Current().targetFrameRate = kPlayingFrameRate;
  const LevelDatabase* catalogue = Catalogue();
  const bool listed = catalogue && catalogue->IndexOf(levelToOpen) >= 0;
  // The error is only for a name that an existing catalogue does not hold; Catalogue has already
  // warned when there is none. Both cases end in the fallback scene.
  if (catalogue && !listed) {
    LogError("LoadingManager: '" + levelToOpen + "' is not a level of the catalogue, so the game opens 'Home'");
  }
  if (listed) {
    LevelButtonShared::OpenLevel(levelToOpen);
  } else {
    NextLevel::Load(std::string(SceneTransition::FallbackScene));
  }
}

const LevelDatabase* LoadingManager::Catalogue() const {
  if (levelDatabase) return levelDatabase.get();
  const GameStateChecker* keeper = GameStateChecker::Instance();
  if (keeper && keeper->levelDatabase) return keeper->levelDatabase.get();
  LogWarning("LoadingManager: no level catalogue (levelDatabase here or on the GameStateChecker), so the game "
             "opens 'Home'");
  return nullptr;
}

// Once the wait has ended, consentWaitEnded_ keeps it ended, so the bar cannot be capped again and
// the time-out warning is logged once.
bool LoadingManager::AwaitingConsent(double elapsed) {
  if (consentWaitEnded_) return false;
  const UMP* consent = UMP::Instance();
  if (!consent || consent->consentSettled()) {
    consentWaitEnded_ = true;
    return false;
  }
  // The limit counts from when the bar could have filled: with a fill time of 3 s it falls at 13
  // s. A negative fill time counts as 0, so the wait is never shorter than
  // kConsentWaitLimitSeconds.
  if (elapsed < std::max(fillTime, 0.0f) + kConsentWaitLimitSeconds) return true;
  LogWarning("LoadingManager: the consent step has not ended, so the game opens without waiting for it");
  consentWaitEnded_ = true;
  return false;
}

std::string LoadingManager::ChooseFirstScene() const {
  const std::string home(SceneTransition::FallbackScene);
  const LevelDatabase* catalogue = Catalogue();
  if (!catalogue) return home;
  // Must come before front(), which is undefined on an empty vector.
  if (catalogue->levels.empty()) {
    LogInfo("LoadingManager: the level catalogue lists no level yet, so the game opens 'Home'");
    return home;
  }
  const std::string& firstLevel = catalogue->levels.front().levelName;
  // Checked before HasScene, so a player who has unlocked the first level goes home whether or not
  // that scene is in the build.
  if (Prefs().GetInt(LevelProgress::UnlockedKey(firstLevel), 0) == 1) return home;
  if (!Scenes().HasScene(firstLevel)) {
    LogWarning("LoadingManager: the first level '" + firstLevel +
               "' is not in assets/scenes/, so the game opens 'Home'");
    return home;
  }
  return firstLevel;
}

float LoadingManager::BarValue(double elapsed, float fillTime, float loadProgress) {
  // A fill time of 0 or less counts as filled, which also avoids the division.
  const float filled = fillTime > 0.0f ? static_cast<float>(std::clamp(elapsed / fillTime, 0.0, 1.0)) : 1.0f;
  // Dividing by kHeldBackLoadProgress stretches the load's range to 0..1: a load at 0.45 gives
  // 0.5, and one at 0.9 gives 1.
  return std::clamp(std::min(filled, loadProgress / kHeldBackLoadProgress), 0.0f, 1.0f);
}

std::string LoadingManager::PercentLabel(float value) {
  return std::to_string(std::lround(value * 100.0f)) + "%";
}

// The bar and the label are each optional; one that is not set is skipped.
void LoadingManager::ShowProgress(float value) {
  if (Slider* bar = slider.Get()) bar->SetValue(value);
  if (Text* label = percentText.Get()) label->text = PercentLabel(value);
}

namespace {
// fillTime and levelToOpen are not registered: Start overwrites the first from fillTimeStart, and
// the second comes from the program.
[[maybe_unused]] const auto registration = RegisterType<LoadingManager>("LoadingManager")
                                               .Base<Behaviour>()
                                               .Field("slider", &LoadingManager::slider)
                                               .Field("percentText", &LoadingManager::percentText)
                                               .Field("fillTimeStart", &LoadingManager::fillTimeStart)
                                               .Field("sceneToLoad", &LoadingManager::sceneToLoad)
                                               .Field("levelDatabase", &LoadingManager::levelDatabase);
}  // namespace

}  // namespace game
