/*
 * Turns button presses into calls on the shell's managers, keeping no state between them. Level
 * changes take the target from NextLevel and hand it back to be loaded, either plainly or through
 * OpenNextLevel, which the rewarded video and the no-reward button share. Audio buttons go through
 * one helper that finds the manager or warns. Resetting has a fixed order: the store is emptied
 * and saved, the audio settings are reread, and then the scene restarts. The methods registered at
 * the end can be called by name, so renaming one there breaks whatever refers to it.
 */
#include "game/shell/SceneSystemManager.h"

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Objects.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/services/AdAssignment.h"
#include "game/services/EventTracker.h"
#include "game/shell/AudioManager.h"
#include "game/shell/LevelButtonShared.h"
#include "game/shell/NextLevel.h"
#include "game/shell/SceneTransition.h"
#include "game/shell/StarManager.h"
#include "game/shell/StickerManager.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PrefsStore.h"

namespace game {

using namespace engine;

namespace {
constexpr const char* kNoNextLevel =
    "Không thể chuyển tiếp: đã ở màn cuối hoặc scene không có trong LevelDatabase.";

std::string ActiveSceneName() { return Scenes().GetActiveScene().name(); }

// Returns null after the warning, so callers need only test the pointer. The handler's name is
// passed in to show in the log which button was pressed.
AudioManager* Audio(const char* handler) {
  AudioManager* audio = AudioManager::Instance();
  if (!audio) LogWarning(std::string(handler) + ": no AudioManager (it stands in the loading scene)");
  return audio;
}
}  // namespace

void SceneSystemManager::Start() {
  GameObject* labelObject = Find(LevelButtonShared::StarTotalLabelName);
  Text* label = labelObject ? labelObject->GetComponent<Text>() : nullptr;
  // Covers both a missing label object and one without a Text, before the star total is computed,
  // so scenes without the label skip that work.
  if (!label) return;
  const int total = StarManager::GetTotalStars();
  label->text = std::to_string(total);
  LogInfo("text tong sao show: " + label->text);
  LogInfo("TOng sao: " + std::to_string(total));
}

void SceneSystemManager::NextScene() {
  const NextLevel::Target target = NextLevel::Find();
  // The target can be loaded even when it is not a level, so this warns and carries on instead of
  // returning.
  if (!target.isLevel) LogWarning(kNoNextLevel);
  NextLevel::Load(target.scene);
}

// Differs from NextScene in its last step: the whole target goes to NextLevel::Open, which needs
// to know whether it is a level, where NextScene passes just the scene name to Load.
bool SceneSystemManager::OpenNextLevel() {
  const NextLevel::Target target = NextLevel::Find();
  if (!target.isLevel) LogWarning(kNoNextLevel);
  return NextLevel::Open(target);
}

// Drops the result, so a refused request passes without a message from here.
void SceneSystemManager::LoadNextSceneNoReWard() { OpenNextLevel(); }

void SceneSystemManager::LoadNextScene() {
  AdAssignment* ads = AdAssignment::Instance();
  if (!ads) {
    LogWarning("LoadNextScene: no AdAssignment in the loading scene, so no video and no skip");
    return;
  }
  // The level opens from the first callback and not after this call, because the video may still
  // be playing when the call returns. The second callback is empty, so nothing here runs for it.
  ads->ShowRewardedVideo(
      [self = Ref<SceneSystemManager>(this)] {
        // The scene holding this component may be gone by the time the video ends. The Ref then
        // tests false and the reward step is skipped, where a captured raw pointer would dangle.
        if (self) self->OpenNextLevel();
      },
      {}, SkipVideoPlacement);
}

void SceneSystemManager::LoadScene(const std::string& sceneName) {
  NextLevel::Load(sceneName);
  // Written after the request whatever became of it, so this line in the log does not prove that
  // the scene changed.
  LogInfo("LoadScene: " + sceneName);
}

void SceneSystemManager::RetryGame() { NextLevel::Load(ActiveSceneName()); }

void SceneSystemManager::QuitGame() { Runtime::Current().RequestQuit(); }

// Rereading the settings before the deletion would bring the old values back into memory. The
// restart comes last so that the reloaded scene starts from the emptied store.
void SceneSystemManager::ResetGameData() {
  Prefs().DeleteAll();
  Prefs().Save();
  LogInfo("?� x�a to�n b? d? li?u!");
  // The audio settings in memory follow the emptied store (all on), as at a first start.
  if (AudioManager* audio = Audio("ResetGameData")) audio->ReadSettings();
  RetryGame();
}

void SceneSystemManager::OnOffBGMusic() {
  if (AudioManager* audio = Audio("OnOffBGMusic")) audio->ToggleMusic();
}

void SceneSystemManager::OnOffBGSound() {
  if (AudioManager* audio = Audio("OnOffBGSound")) audio->ToggleSFX();
}

void SceneSystemManager::OnOffBGVibrate() {
  if (AudioManager* audio = Audio("OnOffBGVibrate")) audio->ToggleVibration();
}

void SceneSystemManager::NextBGMusicSound() {
  if (AudioManager* audio = Audio("NextBGMusicSound")) audio->NextMusic();
}

void SceneSystemManager::PreviousBGMusicSound() {
  if (AudioManager* audio = Audio("PreviousBGMusicSound")) audio->PreviousMusic();
}

void SceneSystemManager::ButtonSoundEffect() {
  if (AudioManager* audio = Audio("ButtonSoundEffect")) audio->PlaySFX(kClickSound);
}

void SceneSystemManager::AddStickerAds(int count) {
  // The count is passed on as it is, with no range check here.
  if (StickerManager* stickers = StickerManager::Instance()) stickers->AddStickerWithAds(count);
  else LogWarning("AddStickerAds: no StickerManager (it stands in the loading scene), so no stickers");
}

void SceneSystemManager::TrackExitFromHome() {
  // Tested before the tracker is looked up, so a repeated tap neither sends the event nor logs the
  // warning.
  if (SceneTransition::ChangeUnderway()) return;  // a second tap on the way out
  if (EventTracker* tracker = EventTracker::Instance()) tracker->TrackExitFromHome(ActiveSceneName());
  else LogWarning("TrackExitFromHome: no EventTracker (it stands in the loading scene), so \"level_exit\" is not sent");
}

void SceneSystemManager::PauseGameAfterTime() { Invoke("Pause", 1.0f); }

namespace {
[[maybe_unused]] const auto registration =
    RegisterType<SceneSystemManager>("SceneSystemManager")
        .Base<Behaviour>()
        .Method("NextScene", &SceneSystemManager::NextScene)
        .Method("LoadNextScene", &SceneSystemManager::LoadNextScene)
        .Method("LoadNextSceneNoReWard", &SceneSystemManager::LoadNextSceneNoReWard)
        .Method("LoadScene", &SceneSystemManager::LoadScene)
        .Method("RetryGame", &SceneSystemManager::RetryGame)
        .Method("QuitGame", &SceneSystemManager::QuitGame)
        .Method("ResetGameData", &SceneSystemManager::ResetGameData)
        .Method("OnOffBGMusic", &SceneSystemManager::OnOffBGMusic)
        .Method("OnOffBGSound", &SceneSystemManager::OnOffBGSound)
        .Method("OnOffBGVibrate", &SceneSystemManager::OnOffBGVibrate)
        .Method("NextBGMusicSound", &SceneSystemManager::NextBGMusicSound)
        .Method("PreviousBGMusicSound", &SceneSystemManager::PreviousBGMusicSound)
        .Method("ButtonSoundEffect", &SceneSystemManager::ButtonSoundEffect)
        .Method("AddStickerAds", &SceneSystemManager::AddStickerAds)
        .Method("TrackExitFromHome", &SceneSystemManager::TrackExitFromHome)
        .Method("PauseGameAfterTime", &SceneSystemManager::PauseGameAfterTime);
}  // namespace

}  // namespace game
