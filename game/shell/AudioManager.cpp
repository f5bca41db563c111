/*
 * Plays music and effects through two sources and shows their state on buttons that come and go
 * with the scenes. The sources' mute flags and isVibrationOn are the shared state: the toggles
 * flip them, StoreSetting saves them and RefreshButtons displays them. Track changes go through
 * PlayMusic, which keeps currentMusicIndex, the saved index and the title in step; PlayMusicWin
 * goes around it so that the saved track is kept. A scene load refreshes the buttons, looks for
 * the menu's controls and ends the win music.
 */
#include "game/shell/AudioManager.h"

#include <cctype>
#include <string>

#include "engine/audio/Handheld.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Objects.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scene/InstanceClaim.h"
#include "engine/scene/InstanceRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Scheduler.h"
#include "engine/storage/PrefsStore.h"

namespace game {

using namespace engine;

namespace {
constexpr const char* kMusicButtonName = "Button_musicHome";

template <class T>
Ref<T> FindComponentOn(std::string_view objectName) {
  // A missing object or component gives an empty Ref, which the users of these members test, so a
  // menu may lack some of the controls.
  GameObject* object = Find(objectName);
  return Ref<T>(object ? object->GetComponent<T>() : nullptr);
}

void SetLabel(const Ref<Text>& label, bool on) {
  if (Text* text = label.Get()) text->text = on ? "ON" : "OFF";
}
}  // namespace

AudioManager* AudioManager::Instance() { return Instances().Get<AudioManager>(); }

void AudioManager::Awake() {
  // False means that this copy is not the instance and its object is being removed, so it prepares
  // no music.
  if (!engine::ClaimInstance(*this, {engine::SecondCopy::RemovesItsObject, engine::InstanceLifetime::AcrossScenes})) {
    return;
  }
  // Synthesised while the first scene loads, so neither the first track nor the first win
  // waits for its music; the other tracks and the effects are made when they first play.
  const int stored = Prefs().GetInt(MusicIndexKey, 0);
  // Makes the same choice as StoredTrack but without the warning, which Start gives once. With
  // four tracks and a stored 6, track 0 is prepared; with an empty playlist, none.
  if (const AudioClip* track = TrackAt(TrackAt(stored) ? stored : 0)) track->Prepare();
  if (musicWinSounds) musicWinSounds->Prepare();
}

void AudioManager::OnEnable() {
  // The connection is kept so that OnDisable can remove exactly this handler; without that, each
  // disable and enable would add another one.
  sceneLoaded_ = Scenes().sceneLoaded.Add(Ref<Object>(this), [this](Scene& scene) { OnSceneLoaded(scene); });
}

void AudioManager::OnDisable() { Scenes().sceneLoaded.Remove(sceneLoaded_); }

void AudioManager::Start() {
  // The mute flags are read before any music plays, so a player who muted the game does not hear
  // the first track begin.
  ReadSettings();
  StartButtonBinding();
  // PlayMusic sets this again when it accepts the track. With an empty playlist it refuses, and
  // the stored index stays here unchanged.
  currentMusicIndex = Prefs().GetInt(MusicIndexKey, 0);
  PlayMusic(StoredTrack());
}

void AudioManager::ReadSettings() {
  if (AudioSource* music = musicSource.Get()) music->mute = Prefs().GetInt(MusicMuteKey, 0) == 1;
  if (AudioSource* effects = sfxSource.Get()) effects->mute = Prefs().GetInt(SfxMuteKey, 0) == 1;
  isVibrationOn = Prefs().GetInt(VibrateKey, 1) == 1;
  RefreshButtons();
}

int AudioManager::StoredTrack() const {
  const int stored = Prefs().GetInt(MusicIndexKey, 0);
  // An empty playlist has no track to fall back on, so the index is returned as it is and
  // PlayMusic gives the warning. With three tracks and a stored 5 the result is 0, which PlayMusic
  // then saves over the 5.
  if (TrackAt(stored) || musicSounds.empty()) return stored;
  LogWarning("Music_Index " + std::to_string(stored) + " is outside the playlist; the first track plays");
  return 0;
}

void AudioManager::OnSceneLoaded(Scene&) {
  RefreshButtons();
  StartButtonBinding();
  const AudioSource* music = musicSource.Get();
  // Only the win music is replaced; an ordinary track plays on across the scene change. Testing
  // that musicWinSounds is set keeps a source without a clip from matching an unset win clip.
  if (music && musicWinSounds && music->clip == musicWinSounds) PlayMusic(StoredTrack());
}

void AudioManager::PlaySFX(int index) {
  if (index < 0 || index >= static_cast<int>(sfxSounds.size())) {
    LogWarning("SFX index out of range!");
    return;
  }
  if (AudioSource* effects = sfxSource.Get()) effects->PlayOneShot(sfxSounds[static_cast<size_t>(index)]);
}

void AudioManager::PlaySFX(const std::string& name) {
  for (const auto& clip : sfxSounds) {
    // Empty entries are stepped over before their name is read.
    if (!clip || clip->name() != name) continue;
    if (AudioSource* effects = sfxSource.Get()) effects->PlayOneShot(clip);
    // Returns even when there is no effects source, so the warning below means only that the name
    // was not found.
    return;
  }
  LogWarning("SFX '" + name + "' not found!");
}

AudioClip* AudioManager::TrackAt(int index) const {
  if (index < 0 || index >= static_cast<int>(musicSounds.size())) return nullptr;
  return musicSounds[static_cast<size_t>(index)].get();
}

void AudioManager::PlayMusic(int index) {
  if (!TrackAt(index)) {
    LogWarning("Music index out of range!");
    return;
  }
  // The choice is recorded even without a live music source, so it still counts on the next run.
  currentMusicIndex = index;
  Prefs().SetInt(MusicIndexKey, index);
  Prefs().Save();
  const std::shared_ptr<AudioClip>& track = musicSounds[static_cast<size_t>(index)];
  if (AudioSource* music = musicSource.Get()) {
    music->clip = track;
    music->Play();
  }
  ShowTitle();
}

std::string AudioManager::TrackTitle(const AudioClip& track) {
  std::string title = track.name();
  // Each separator is replaced by a space in place, and the next other character is upper-cased. A
  // digit counts as that character: "2nd-wave" becomes "2nd Wave".
  bool wordStart = true;
  for (char& c : title) {
    if (c == '_' || c == '-') {
      c = ' ';
      wordStart = true;
    } else if (wordStart) {
      // The cast to unsigned char is needed because toupper is undefined for negative values,
      // which a plain char can hold for non-ASCII bytes.
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      wordStart = false;
    }
  }
  return title;
}

void AudioManager::ShowTitle() {
  Text* title = musicTitleText.Get();
  if (!title) return;
  const AudioClip* track = TrackAt(currentMusicIndex);
  title->text = track ? TrackTitle(*track) : "";
}

void AudioManager::PlayMusicWin() {
  AudioSource* music = musicSource.Get();
  if (!music) return;
  // Neither currentMusicIndex nor the saved index changes here; OnSceneLoaded relies on that to
  // return to the player's track, and on this exact clip to recognise the win music.
  music->clip = musicWinSounds;
  music->Play();
}

// With four tracks, a step of -1 from track 0 gives (-1 % 4 + 4) % 4 = 3, the last track, and a
// step of 1 from track 3 gives 0.
void AudioManager::StepMusic(int step) {
  const int count = static_cast<int>(musicSounds.size());
  // Must come before the modulo, since dividing by a count of zero is undefined.
  if (count == 0) {
    LogWarning("Music index out of range!");
    return;
  }
  // Positive modulo: an index set outside the playlist (scene data) still steps onto a track.
  PlayMusic(((currentMusicIndex + step) % count + count) % count);
}

void AudioManager::NextMusic() { StepMusic(1); }
void AudioManager::PreviousMusic() { StepMusic(-1); }

// The common end of the three toggles. `on` is the value of the key, not of the sound: for the two
// mute keys true means silent, for the vibration key it means active.
void AudioManager::StoreSetting(std::string_view key, bool on) {
  Prefs().SetInt(key, on ? 1 : 0);
  Prefs().Save();
  RefreshButtons();
}

void AudioManager::ToggleMusic() {
  LogInfo("musicccccccc");
  AudioSource* music = musicSource.Get();
  if (!music) return;
  // Only the mute flag changes; Play is not called, so turning the music on again does not start
  // the track over.
  music->mute = !music->mute;
  StoreSetting(MusicMuteKey, music->mute);
}

void AudioManager::ToggleSFX() {
  LogInfo("sfxxxxxxxxx");
  AudioSource* effects = sfxSource.Get();
  if (!effects) return;
  effects->mute = !effects->mute;
  StoreSetting(SfxMuteKey, effects->mute);
}

void AudioManager::ToggleVibration() {
  LogInfo("vibtateeeeeeeeeeee");
  isVibrationOn = !isVibrationOn;
  StoreSetting(VibrateKey, isVibrationOn);
}

void AudioManager::VibratePhone() {
  if (isVibrationOn) Handheld::Vibrate();
}

void AudioManager::RefreshButtons() {
  // A missing source counts as on: only a live source that is muted makes this false.
  const bool musicOn = !(musicSource && musicSource->mute);
  const bool effectsOn = !(sfxSource && sfxSource->mute);
  // Pictures that are not bound at the moment are skipped, so this may run before the menu exists.
  const auto show = [this](const Ref<Image>& picture, bool on) {
    if (Image* image = picture.Get()) image->sprite = on ? buttonOn : buttonOff;
  };
  SetLabel(musicButtonHomeText, musicOn);
  show(musicButtonHomeImage, musicOn);
  SetLabel(sfxButtonHomeText, effectsOn);
  show(sfxButtonHomeImage, effectsOn);
  SetLabel(vibrateHomeText, isVibrationOn);
  show(vibrateHomeImage, isVibrationOn);
  show(musicButtonImage, musicOn);
  show(sfxButtonImage, effectsOn);
  show(vibrateImage, isVibrationOn);
  if (Text* nowPlaying = nowPlayingText.Get()) nowPlaying->SetEnabled(musicOn);
}

void AudioManager::StartButtonBinding() {
  // One wait serves every scene load: a second one would only bind the same buttons again.
  if (Runtime::Current().scheduler.IsRunning(buttonBinding_)) return;
  // The handle is kept for the test above. Once this wait has ended, a later scene load can start
  // a new one.
  buttonBinding_ = StartCoroutine(BindHomeButtonsWhenShown());
}

Routine AudioManager::BindHomeButtonsWhenShown() {
  // A menu button that is still alive is already bound. Once it is gone with its scene the Ref
  // reads empty, and the next scene load searches again.
  if (musicButtonHome) co_return;
  while (!Find(kMusicButtonName)) co_await NextFrame();
  BindHomeButtons();
}

void AudioManager::BindHomeButtons() {
  // Only this button has been waited for; the other names are looked up once, now, and stay empty
  // if they are not found.
  musicButtonHome = FindComponentOn<Button>(kMusicButtonName);
  sfxButtonHome = FindComponentOn<Button>("Button_sound");
  vibrateButtonHome = FindComponentOn<Button>("Button_vibrate");
  musicButtonHomeText = FindComponentOn<Text>("Txt_music");
  sfxButtonHomeText = FindComponentOn<Text>("Txt_sound");
  vibrateHomeText = FindComponentOn<Text>("Txt_vibrate");
  musicTitleText = FindComponentOn<Text>("Txt_musictitle");
  nowPlayingText = FindComponentOn<Text>("Txt_nowplaying");

  const auto bind = [this](const Ref<Button>& button, Ref<Image>& picture, void (AudioManager::*toggle)()) {
    Button* found = button.Get();
    // Assigned before the early return, so a button that is missing this time also clears the
    // picture left from an earlier menu.
    picture = Ref<Image>(found ? found->GetComponent<Image>() : nullptr);
    if (!found) return;
    // Without this, binding the same button twice would run its toggle twice per click, which
    // cancels itself out. It also drops listeners added elsewhere.
    found->onClick.RemoveAllListeners();
    found->onClick.AddListener(Ref<Object>(this), [this, toggle] { (this->*toggle)(); });
  };
  bind(musicButtonHome, musicButtonHomeImage, &AudioManager::ToggleMusic);
  bind(sfxButtonHome, sfxButtonHomeImage, &AudioManager::ToggleSFX);
  bind(vibrateButtonHome, vibrateHomeImage, &AudioManager::ToggleVibration);

  // The newly found controls still show what their scene gave them, so the title and the settings
  // are written at once instead of at the next change.
  ShowTitle();
  RefreshButtons();
}

namespace {
// PlaySFX is overloaded, so its address alone would be ambiguous; the cast selects the form that
// takes a name.
[[maybe_unused]] const auto registration =
    RegisterType<AudioManager>("AudioManager")
        .Base<Behaviour>()
        .Field("musicSounds", &AudioManager::musicSounds)
        .Field("sfxSounds", &AudioManager::sfxSounds)
        .Field("musicWinSounds", &AudioManager::musicWinSounds)
        .Field("musicSource", &AudioManager::musicSource)
        .Field("sfxSource", &AudioManager::sfxSource)
        .Field("buttonOn", &AudioManager::buttonOn)
        .Field("buttonOff", &AudioManager::buttonOff)
        .Field("musicButtonImage", &AudioManager::musicButtonImage)
        .Field("sfxButtonImage", &AudioManager::sfxButtonImage)
        .Field("vibrateImage", &AudioManager::vibrateImage)
        .Field("currentMusicIndex", &AudioManager::currentMusicIndex)
        .Field("isVibrationOn", &AudioManager::isVibrationOn)
        // Buttons pass an effect's name; level code calls the index form directly.
        .Method("PlaySFX", static_cast<void (AudioManager::*)(const std::string&)>(&AudioManager::PlaySFX))
        .Method("PlayMusic", &AudioManager::PlayMusic)
        .Method("PlayMusicWin", &AudioManager::PlayMusicWin)
        .Method("NextMusic", &AudioManager::NextMusic)
        .Method("PreviousMusic", &AudioManager::PreviousMusic)
        .Method("ToggleMusic", &AudioManager::ToggleMusic)
        .Method("ToggleSFX", &AudioManager::ToggleSFX)
        .Method("ToggleVibration", &AudioManager::ToggleVibration)
        .Method("VibratePhone", &AudioManager::VibratePhone);
}  // namespace

}  // namespace game
