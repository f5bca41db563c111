// The music and effects player: settings read at start and written through, the playlist with
// its wrap and its out-of-range indices, effects by index and by name, the win music giving way
// at the next scene, and the menu buttons bound by name once however many scenes load.
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "tests/game/shell/ShellSceneFixture.h"
#include "engine/scene/Scheduler.h"
#include "engine/storage/PrefsStore.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One channel, so the sample count is the length in seconds times the mixer's rate. The samples
// are a constant 0.1; the tests look at names and positions, not at the sound.
std::shared_ptr<engine::AudioClip> Clip(std::string name, float seconds) {
  return engine::AudioClip::Create(std::move(name), 1,
                                   std::vector<float>(size_t(seconds * engine::kMixerSampleRate), 0.1f));
}

// Tests seed the prefs before MakeManager, because the manager reads them at its start, and step
// once afterwards so that this start has run.
class AudioManagerTest : public ShellSceneTest {
 protected:
  // A manager made as the loading scene makes it: lists and sources set before it awakes.
  AudioManager* MakeManager(int tracks = 3) {
    engine::GameObject* object = engine::GameObject::Create("Audio");
    // An inactive object holds back the component's awake until SetActive(true) below. Added to an
    // active object, the manager would awake with empty lists and no sources.
    object->SetActive(false);
    auto* manager = object->AddComponent<AudioManager>();
    for (int i = 0; i < tracks; ++i) manager->musicSounds.push_back(Clip("track" + std::to_string(i), 3.0f));
    // 33 effects make 0 to 32 the valid indices; the index cases of PlaySfxTest depend on this
    // number.
    for (int i = 0; i < 33; ++i) manager->sfxSounds.push_back(Clip("sfx" + std::to_string(i), 0.2f));
    manager->musicWinSounds = Clip("win", 3.0f);
    manager->musicSource = AddSource(*object, "MusicSource", true);
    manager->sfxSource = AddSource(*object, "SfxSource", false);
    manager->buttonOn = test.runtime().assets.Load<engine::Sprite>("sprites/shell/toggle_on.svg");
    manager->buttonOff = test.runtime().assets.Load<engine::Sprite>("sprites/shell/toggle_off.svg");
    object->SetActive(true);
    return manager;
  }
  static engine::AudioSource* AddSource(engine::GameObject& parent, const std::string& name, bool loop) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform().SetParent(&parent.transform());
    auto* source = child->AddComponent<engine::AudioSource>();
    source->loop = loop;
    // Keeps the sources from starting by themselves, so the starts recorded in the tests are those
    // the manager asked for.
    source->playOnAwake = false;
    return source;
  }
  // Looks at playing and at the clip but not at mute, so a muted track still gives its name.
  std::string MusicClip() {
    const engine::AudioSource& music = *audio().musicSource;
    return music.isPlaying() && music.clip ? music.clip->name() : "(silent)";
  }
  // Dereferences the result of Find at once, so the scene that holds the named object must be
  // loaded before this is called.
  engine::Text& TextOf(const char* name) { return *engine::Find(name)->GetComponent<engine::Text>(); }
  engine::Button& ButtonOf(const char* name) { return *engine::Find(name)->GetComponent<engine::Button>(); }
};

TEST_F(AudioManagerTest, AFreshStoreStartsWithEverythingOnAndTheFirstTrack) {
  MakeManager();
  test.Step();
  EXPECT_FALSE(audio().musicSource->mute);
  EXPECT_FALSE(audio().sfxSource->mute);
  EXPECT_TRUE(audio().isVibrationOn);
  EXPECT_EQ(MusicClip(), "track0");
  // The fallback -1 shows that the start also writes the index 0, although nothing was stored
  // before.
  EXPECT_EQ(prefs().GetInt("Music_Index", -1), 0);
}

TEST_F(AudioManagerTest, StoredSettingsAreReadOnceAtStart) {
  // The keys run opposite ways: 1 in the two mute keys means off, while 0 in Vibrate means off.
  // All three settings are therefore off here.
  prefs().SetInt("Music_Mute", 1);
  prefs().SetInt("SFX_Mute", 1);
  prefs().SetInt("Vibrate", 0);
  prefs().SetInt("Music_Index", 2);
  MakeManager();
  test.Step();
  EXPECT_TRUE(audio().musicSource->mute);
  EXPECT_TRUE(audio().sfxSource->mute);
  EXPECT_FALSE(audio().isVibrationOn);
  EXPECT_EQ(MusicClip(), "track2") << "a muted track plays on silently";
  // Changes the store behind the running manager; the scene load that follows must not read it
  // again.
  prefs().SetInt("Vibrate", 1);
  Load("Lv2");
  test.Step();
  EXPECT_FALSE(audio().isVibrationOn) << "after start the memory is the truth";
}

// One setting with the method that flips it, its key and the line it logs. isOn hides that two
// settings are held as mute flags and one as an on flag.
struct ToggleCase {
  const char* name;
  void (AudioManager::*toggle)();
  const char* key;
  const char* log;
  bool (*isOn)(const AudioManager&);
};
void PrintTo(const ToggleCase& c, std::ostream* out) { *out << c.name; }

class AudioToggleTest : public AudioManagerTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(AudioToggleTest, TwiceRestoresAndStoresEachTime) {
  const ToggleCase& c = GetParam();
  AudioManager* manager = MakeManager();
  test.Step();
  (manager->*c.toggle)();
  EXPECT_FALSE(c.isOn(*manager));
  // Switched off, a mute key stores 1 and Vibrate stores 0; after the second toggle both are the
  // other way round.
  EXPECT_EQ(prefs().GetInt(c.key), std::string(c.key) == "Vibrate" ? 0 : 1);
  (manager->*c.toggle)();
  EXPECT_TRUE(c.isOn(*manager));
  EXPECT_EQ(prefs().GetInt(c.key), std::string(c.key) == "Vibrate" ? 1 : 0);
  // Each toggle logs its line once, so two calls give exactly two.
  EXPECT_EQ(test.CountLogged(c.log), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, AudioToggleTest,
    ::testing::Values(
        ToggleCase{"Music", &AudioManager::ToggleMusic, "Music_Mute", "musicccccccc",
                   [](const AudioManager& m) { return !m.musicSource->mute; }},
        ToggleCase{"Effects", &AudioManager::ToggleSFX, "SFX_Mute", "sfxxxxxxxxx",
                   [](const AudioManager& m) { return !m.sfxSource->mute; }},
        ToggleCase{"Vibration", &AudioManager::ToggleVibration, "Vibrate", "vibtateeeeeeeeeeee",
                   [](const AudioManager& m) { return m.isVibrationOn; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioManagerTest, UnmutingTheMusicDoesNotRestartIt) {
  MakeManager();
  test.Step();
  audio().ToggleMusic();
  test.StepSeconds(1.0);
  audio().ToggleMusic();
  test.Step();
  // The track ran on through the muted second, so its position is about 1 s; a restart on unmuting
  // would put it near 0.
  EXPECT_GT(audio().musicSource->time(), 0.9f);
  EXPECT_THAT(ClipsStartedOn("MusicSource"), ElementsAre("track0"));
}

struct StepCase {
  const char* name;
  // Stored before the manager is made, because the start is where the index is read.
  int storedIndex;
  bool next;
  int expected;
};
void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }

class MusicStepTest : public AudioManagerTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(MusicStepTest, WrapsOntoAValidTrack) {
  const StepCase& c = GetParam();
  prefs().SetInt("Music_Index", c.storedIndex);
  MakeManager();
  test.Step();
  if (c.next) audio().NextMusic();
  else audio().PreviousMusic();
  test.Step();
  EXPECT_EQ(audio().currentMusicIndex, c.expected);
  EXPECT_EQ(prefs().GetInt("Music_Index"), c.expected);
  EXPECT_EQ(MusicClip(), "track" + std::to_string(c.expected));
}

// With three tracks the steps wrap: 2 + 1 gives 0, and 0 - 1 gives 2. The stored 7 first falls
// back to 0 at the start and then steps to 1; wrapping 7 + 1 directly would give 8 % 3 = 2, so the
// last row also proves the fallback.
INSTANTIATE_TEST_SUITE_P(Playlist, MusicStepTest,
                         ::testing::Values(StepCase{"NextAfterTheLast", 2, true, 0},
                                           StepCase{"PreviousBeforeTheFirst", 0, false, 2},
                                           StepCase{"NextInTheMiddle", 1, true, 2},
                                           StepCase{"NextFromAStoredIndexBeyondThePlaylist", 7, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A playlist that shrank under a stored index must not leave the game silent.
TEST_F(AudioManagerTest, AStoredIndexBeyondThePlaylistPlaysTheFirstTrack) {
  // One value above the playlist and one below it, so both ends of the range check are covered.
  for (const int stored : {7, -1}) {
    prefs().SetInt("Music_Index", stored);
    AudioManager* manager = MakeManager();
    test.Step();
    EXPECT_EQ(MusicClip(), "track0") << stored;
    EXPECT_TRUE(test.Logged("Music_Index " + std::to_string(stored) + " is outside the playlist"));
    EXPECT_EQ(prefs().GetInt("Music_Index"), 0);
    // The old manager has to be gone before the next pass makes another, and the step lets the
    // destruction take effect.
    engine::Destroy(&manager->gameObject());
    test.Step();
  }
  MakeManager();
  test.Step();
  audio().PlayMusicWin();
  // Written while the win music plays. Unlike the settings read once at start, the track to return
  // to is read from the store again, so the range check is needed there too.
  prefs().SetInt("Music_Index", 9);
  Load("Home");
  test.Step();
  EXPECT_EQ(MusicClip(), "track0") << "after a win, too";
  EXPECT_EQ(TextOf("Txt_musictitle").text, "Track0");
}

TEST_F(AudioManagerTest, TheMenuShowsTrackTitlesAndSaysNowPlayingOnlyWhileMusicIsOn) {
  struct Case {
    const char* name;
    const char* title;
  };
  // Underscores and hyphens turn into spaces and each word gets a capital. The one-letter and
  // empty names check that neither needs a second character or a first one.
  for (const Case& c : {Case{"sunny_park", "Sunny Park"}, Case{"toy-box", "Toy Box"}, Case{"x", "X"}, Case{"", ""}}) {
    EXPECT_EQ(AudioManager::TrackTitle(*Clip(c.name, 0.1f)), c.title) << c.name;
  }
  MakeManager();
  test.Step();
  Load("Home");
  test.Step();
  engine::Text& nowPlaying = TextOf("Txt_nowplaying");
  EXPECT_TRUE(nowPlaying.enabled());
  audio().ToggleMusic();
  // No step lies between the toggle and the check: the label follows inside the call itself.
  EXPECT_FALSE(nowPlaying.enabled());
  audio().ToggleMusic();
  EXPECT_TRUE(nowPlaying.enabled());
}

TEST_F(AudioManagerTest, AnEmptyPlaylistRefusesEveryTrack) {
  MakeManager(0);
  test.Step();
  audio().NextMusic();
  audio().PreviousMusic();
  audio().PlayMusic(0);
  // The start tries to play a track as well, so its refusal and the three calls above add up to 4.
  EXPECT_EQ(test.CountLogged("Music index out of range!"), 4);
  // A refused track must not be stored, or the next start would read an index that was not valid.
  EXPECT_FALSE(prefs().HasKey("Music_Index"));
  Load("Home");
  test.Step();
  EXPECT_EQ(TextOf("Txt_musictitle").text, "");
}

// One index and the clip it must start; a null clip stands for a refusal that is logged.
struct EffectCase {
  int index;
  const char* played;  // null: refused
};
void PrintTo(const EffectCase& c, std::ostream* out) { *out << "effect " << c.index; }

class PlaySfxTest : public AudioManagerTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(PlaySfxTest, ByIndex) {
  MakeManager();
  test.Step();
  audio().PlaySFX(GetParam().index);
  if (GetParam().played) {
    EXPECT_THAT(ClipsStartedOn("SfxSource"), ElementsAre(GetParam().played));
  } else {
    EXPECT_THAT(ClipsStartedOn("SfxSource"), IsEmpty());
    EXPECT_TRUE(test.Logged("SFX index out of range!"));
  }
}

// The cases sit on the edges of the 33 effects: 0 and 32 are the first and last valid indices, 33
// and -1 lie just outside.
INSTANTIATE_TEST_SUITE_P(Indices, PlaySfxTest,
                         ::testing::Values(EffectCase{0, "sfx0"}, EffectCase{32, "sfx32"}, EffectCase{33, nullptr},
                                           EffectCase{-1, nullptr}));

TEST_F(AudioManagerTest, EffectsOverlapAndAreFoundByName) {
  MakeManager();
  test.Step();
  audio().PlaySFX(3);
  audio().PlaySFX(3);
  audio().PlaySFX(std::string("sfx19"));
  audio().PlaySFX(std::string("Pick Up"));
  // Both starts of sfx3 are listed, so the second call is not dropped while the first still
  // sounds. The unknown name adds no start, only its log line.
  EXPECT_THAT(ClipsStartedOn("SfxSource"), ElementsAre("sfx3", "sfx3", "sfx19"));
  EXPECT_TRUE(test.Logged("SFX 'Pick Up' not found!"));
  test.Step();
  EXPECT_TRUE(audio().sfxSource->isPlaying());
}

TEST_F(AudioManagerTest, TheWinMusicGivesWayToTheSavedTrackAtTheNextScene) {
  prefs().SetInt("Music_Index", 1);
  MakeManager();
  test.StepSeconds(1.0);
  Load("Lv2");
  test.Step();
  // One second had played before the load; a restart by the new scene would leave the position
  // near 0.
  EXPECT_GT(audio().musicSource->time(), 0.9f) << "a scene load leaves a playlist track running";

  audio().PlayMusicWin();
  test.StepSeconds(0.5);
  EXPECT_EQ(MusicClip(), "win");
  Load("Lv1");
  test.Step();
  // The index 1 stored before the start is still the saved track, so the win music has not
  // overwritten it.
  EXPECT_EQ(MusicClip(), "track1");
  EXPECT_LT(audio().musicSource->time(), 0.05f) << "from its beginning";
}

TEST_F(AudioManagerTest, TheMenuButtonsAreBoundOnceHoweverManyScenesLoad) {
  MakeManager();
  test.Step();
  // Counted before the loads, so that routines already running do not enter the comparison below.
  const size_t routinesBefore = test.runtime().scheduler.routineCount();
  for (const char* scene : {"Lv1", "Lv2", "Lv1", "Lv2"}) {
    Load(scene);
    test.StepFrames(2);
  }
  // The manager may leave one routine waiting for the menu buttons. Four loads that each left
  // their own would raise the count by 4, and each could then bind the buttons.
  EXPECT_LE(test.runtime().scheduler.routineCount(), routinesBefore + 1) << "one binding wait at a time";

  Load("Home");
  test.Step();
  for (const char* name : {"Button_musicHome", "Button_sound", "Button_vibrate"}) {
    EXPECT_EQ(ButtonOf(name).onClick.runtimeListenerCount(), 1) << name;
  }
  EXPECT_EQ(TextOf("Txt_music").text, "ON");
  EXPECT_EQ(TextOf("Txt_musictitle").text, "Track0");
  // Refers to an object of this Home scene, so it may be used only until the next scene is loaded.
  const engine::Image& musicImage = *engine::Find("Button_musicHome")->GetComponent<engine::Image>();
  EXPECT_EQ(musicImage.sprite, audio().buttonOn);

  ButtonOf("Button_musicHome").onClick.Invoke();
  ButtonOf("Button_vibrate").onClick.Invoke();
  // One press gives one toggle. With a second listener the setting would flip twice and the label
  // would be back at ON.
  EXPECT_EQ(test.CountLogged("musicccccccc"), 1);
  EXPECT_EQ(TextOf("Txt_music").text, "OFF");
  EXPECT_EQ(TextOf("Txt_vibrate").text, "OFF");
  // The effects button was not pressed, so its label must not follow the other two.
  EXPECT_EQ(TextOf("Txt_sound").text, "ON");
  EXPECT_EQ(musicImage.sprite, audio().buttonOff);

  Load("Lv1");
  test.StepFrames(2);
  // This Home has new button objects, so they need a binding of their own, again exactly one,
  // while the settings come from the manager that outlived the scenes.
  Load("Home");
  test.Step();
  EXPECT_EQ(ButtonOf("Button_musicHome").onClick.runtimeListenerCount(), 1);
  EXPECT_EQ(TextOf("Txt_music").text, "OFF") << "a new menu shows the settings at once";
}

TEST_F(AudioManagerTest, VibratePhoneVibratesOnlyWhenVibrationIsOn) {
  MakeManager();
  test.Step();
  audio().VibratePhone();
  audio().ToggleVibration();
  audio().VibratePhone();
  // The first call finds vibration on and counts; the second comes after the toggle and must do
  // nothing, which leaves 1.
  EXPECT_EQ(engine::Audio().vibrator.count(), 1);
}

}  // namespace
}  // namespace game::testing
