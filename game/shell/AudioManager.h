#pragma once
// AudioManager: the one long-lived player of the game's music and sound effects, and the keeper
// of the audio settings. It stands in the loading scene with its two sources (the music source
// loops; the effects source plays one-shots) and survives every scene change; a second copy
// removes its own object.
//
// Music: a playlist (`musicSounds`) whose current track is saved ("Music_Index"); a win switches
// to `musicWinSounds`, and the next scene load goes back to the saved track from its start.
// The saved track and the win music are synthesised while the first scene loads; the other
// tracks and the effects when they first play.
// Effects: `PlaySFX(index)` plays entry `index` of `sfxSounds` once, overlapping earlier ones.
// Settings (read at start and again when the saved data is cleared; in between the in-memory
// state is the truth and every toggle writes through and commits): "Music_Mute" and "SFX_Mute"
// (1 = muted, held as the sources' mute), "Vibrate" (1 = on, default 1).
//
// The menu's title label shows the track as a title ("sunny_park" reads "Sunny Park"), and its
// "Txt_nowplaying" label shows only while the music is on.
//
// The menu's audio buttons and labels are found by name ("Button_musicHome", "Button_sound",
// "Button_vibrate", "Txt_music", "Txt_sound", "Txt_vibrate", "Txt_musictitle", "Txt_nowplaying")
// whenever a scene
// that has them is shown: at start and at every scene load one binding wait runs (never two at
// once), testing once per frame until an active "Button_musicHome" exists.
//
// An index outside the playlist is refused with a warning and the music goes on as it was;
// nothing reads outside the lists. A stored index outside it (a playlist that shrank) plays
// the first track instead, so the game is never silent for it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class Scene;
}

namespace game {

class AudioManager : public engine::Behaviour {
 public:
  static constexpr std::string_view MusicIndexKey = "Music_Index";
  static constexpr std::string_view MusicMuteKey = "Music_Mute";
  static constexpr std::string_view SfxMuteKey = "SFX_Mute";
  static constexpr std::string_view VibrateKey = "Vibrate";

  static AudioManager* Instance();

  std::vector<std::shared_ptr<engine::AudioClip>> musicSounds;
  std::vector<std::shared_ptr<engine::AudioClip>> sfxSounds;  // 33 entries: indices 0..32
  std::shared_ptr<engine::AudioClip> musicWinSounds;
  engine::Ref<engine::AudioSource> musicSource;
  engine::Ref<engine::AudioSource> sfxSource;
  std::shared_ptr<engine::Sprite> buttonOn;
  std::shared_ptr<engine::Sprite> buttonOff;

  // Found by name in the menu (empty while no menu is shown).
  engine::Ref<engine::Button> musicButtonHome, sfxButtonHome, vibrateButtonHome;
  engine::Ref<engine::Text> musicButtonHomeText, sfxButtonHomeText, vibrateHomeText;
  engine::Ref<engine::Image> musicButtonHomeImage, sfxButtonHomeImage, vibrateHomeImage;
  engine::Ref<engine::Text> musicTitleText;
  engine::Ref<engine::Text> nowPlayingText;

  int currentMusicIndex = 0;
  bool isVibrationOn = true;

  // On/off pictures of audio buttons that live with the long-lived heads-up display (editor).
  engine::Ref<engine::Image> musicButtonImage, sfxButtonImage, vibrateImage;

  // Plays `sfxSounds[index]` once; an index outside the list: warning "SFX index out of range!".
  void PlaySFX(int index);
  // The first effect whose clip is named `name`; none: warning "SFX '<name>' not found!".
  void PlaySFX(const std::string& name);
  // Starts track `index` from its beginning and saves it; outside the playlist: warning "Music
  // index out of range!", nothing saved, the music goes on.
  void PlayMusic(int index);
  void PlayMusicWin();
  void NextMusic();      // wraps to the first track
  void PreviousMusic();  // wraps to the last track
  void ToggleMusic();
  void ToggleSFX();
  void ToggleVibration();
  void VibratePhone();   // one vibration when vibration is on
  // Shows the settings on the menu's and the heads-up display's audio buttons.
  void RefreshButtons();
  // Reads the three settings from the store into the sources and shows them.
  void ReadSettings();
  // A track's name as the menu shows it: words split at '_' and '-', each capitalised.
  static std::string TrackTitle(const engine::AudioClip& track);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void OnSceneLoaded(engine::Scene& scene);
  void StartButtonBinding();
  engine::Routine BindHomeButtonsWhenShown();
  void BindHomeButtons();
  // The playlist's track at `index`, or null when there is none.
  engine::AudioClip* TrackAt(int index) const;
  // The stored track, or the first one (with a warning) when the stored index is outside the
  // playlist.
  int StoredTrack() const;
  void ShowTitle();
  // Step from the current track by `step` tracks, wrapping; a warning with an empty playlist.
  void StepMusic(int step);
  void StoreSetting(std::string_view key, bool on);

  engine::EventConnection sceneLoaded_;
  engine::Coroutine buttonBinding_;
};

}  // namespace game
