// A level won on the real loading scene, played headless: a test level calls GameWin by name
// after 2 s, as the levels schedule their wins; then the next scene load puts everything back.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Objects.h"
#include "game/services/EventTracker.h"
#include "tests/game/shell/ShellSceneFixture.h"
#include "engine/storage/PrefsStore.h"

namespace game::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// Adds readers for the recorded analytics and the two sticker labels to the shell scene fixture.
// They look everything up at each call, so a test can use them again after a scene load without
// holding an old object.
class LevelWinTest : public ShellSceneTest {
 protected:
  std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    engine::SdkModule& sdk = *test.runtime().FindModule<engine::SdkModule>();
    for (const engine::RecordedEvent& event : sdk.local().analytics.events()) names.push_back(event.name);
    return names;
  }
  // Names are compared whole, so counting "level_complete" does not include the
  // "level_complete_Lv1" that is sent with it.
  long CountOf(const std::string& event) {
    const std::vector<std::string> names = EventNames();
    return std::count(names.begin(), names.end(), event);
  }
  engine::Text& LevelStickerLabel() { return *engine::Find("LevelStickers")->GetComponent<engine::Text>(); }
  engine::Text& HudStickerLabel() { return *engine::Find("StickerText")->GetComponent<engine::Text>(); }
};

TEST_F(LevelWinTest, GameWinEndsTheLevelSavesItAndCelebrates) {
  LoadLoadingScene();
  PlayLv1ToItsWin();

  // Flags and time.
  EXPECT_TRUE(keeper().isPause);
  EXPECT_TRUE(keeper().timeStop);
  EXPECT_FLOAT_EQ(timeScale(), 0.0f);
  // The win panel pops in on unscaled time, with three filled stars.
  engine::GameObject& panel = *keeper().winPanel;
  EXPECT_TRUE(panel.activeSelf());
  // The time scale is 0 at this point, so growth here can only come from unscaled time. The two
  // steps add up to 0.6 s, by which the pop-in must have reached full size.
  test.StepSeconds(0.2);
  EXPECT_GT(panel.transform().localScale().x, 0.3f);
  test.StepSeconds(0.4);
  EXPECT_NEAR(panel.transform().localScale().x, 1.0f, 1e-4f);
  for (const engine::Ref<engine::Image>& star : keeper().starImages) EXPECT_EQ(star->sprite, keeper().filledStar);
  // Stickers, stored and shown in every label.
  EXPECT_EQ(prefs().GetInt("Sticker"), 15);
  EXPECT_EQ(HudStickerLabel().text, "15");
  EXPECT_EQ(LevelStickerLabel().text, "15");
  // Progress: best stars, their gain, the next level unlocked and the newest.
  EXPECT_EQ(prefs().GetInt("Lv1_Stars"), 3);
  EXPECT_EQ(prefs().GetInt("Lv1_NewStars"), 3);
  EXPECT_EQ(prefs().GetInt("PendingStars"), 3);
  EXPECT_EQ(prefs().GetInt("Lv1_Unlocked"), 1);
  EXPECT_EQ(prefs().GetInt("Lv2_Unlocked"), 1);
  EXPECT_EQ(prefs().GetString("JustUnlockedLevel"), "Lv2");
  // Win sound 1 and the win music; one vibration; the fireworks on unscaled time.
  EXPECT_THAT(ClipsStartedOn("SfxSource"), ElementsAre("win"));
  EXPECT_EQ(audio().musicSource->clip->name(), "win_music");
  EXPECT_TRUE(audio().musicSource->isPlaying());
  EXPECT_EQ(engine::Audio().vibrator.count(), 1);
  const engine::ParticleSystem& fireworks = *keeper().fireworkEffect;
  EXPECT_TRUE(fireworks.isPlaying());
  EXPECT_GT(fireworks.particleCount(), 0) << "bursting while the game stands";
  // The analytics.
  EXPECT_THAT(EventNames(), Contains("level_complete"));
  EXPECT_THAT(EventNames(), Contains("level_complete_Lv1"));
  // The streamed part of a GoogleTest assertion is evaluated only on failure, so front() is not
  // called on an empty list.
  EXPECT_TRUE(test.Errors().empty()) << test.Errors().front();

  // The next scene load resets stars, flags and time, and gives the playlist back.
  keeper().stars = 2;
  Load("Lv2");
  test.Step();
  EXPECT_EQ(keeper().stars, 3);
  EXPECT_FALSE(keeper().isPause);
  EXPECT_FALSE(keeper().timeStop);
  EXPECT_FLOAT_EQ(timeScale(), 1.0f);
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_EQ(audio().musicSource->clip->name(), "sunny_park");
}

TEST_F(LevelWinTest, ASecondGameWinInTheSameLevelDoesNothing) {
  LoadLoadingScene();
  PlayLv1ToItsWin();
  // The first win has already happened, so this direct call must be ignored. The frames after it
  // give a repeated sound, vibration or event time to show up in the counts.
  keeper().GameWin();
  test.StepFrames(3);
  EXPECT_EQ(prefs().GetInt("Sticker"), 15);
  EXPECT_EQ(prefs().GetInt("PendingStars"), 3);
  EXPECT_THAT(ClipsStartedOn("SfxSource"), ElementsAre("win"));
  EXPECT_EQ(engine::Audio().vibrator.count(), 1);
  EXPECT_EQ(CountOf("level_complete"), 1);

  Load("Lv1");  // played again: a new win counts again
  // Just past the 2 s after which the test level wins by itself. The second win pays another 15
  // stickers, 15 + 15 = 30, but its three stars equal the stored best and the pool stays at 3.
  test.StepSeconds(2.1);
  EXPECT_EQ(prefs().GetInt("Sticker"), 30);
  EXPECT_EQ(prefs().GetInt("PendingStars"), 3) << "no better than before: no new stars";
  EXPECT_EQ(CountOf("level_complete"), 2);
}

TEST_F(LevelWinTest, AWinDoesNotVibrateWhenVibrationIsOff) {
  // Stored before the loading scene opens, so the setting is already there when the audio manager
  // starts.
  prefs().SetInt("Vibrate", 0);
  LoadLoadingScene();
  PlayLv1ToItsWin();
  EXPECT_EQ(engine::Audio().vibrator.count(), 0);
  EXPECT_THAT(ClipsStartedOn("SfxSource"), ElementsAre("win"));
}

TEST_F(LevelWinTest, WinningTheLastCatalogueLevelUnlocksNothing) {
  LoadLoadingScene();
  Load("Lv2");
  test.Step();
  // Called directly, so the test does not depend on Lv2 scheduling a win of its own.
  keeper().GameWin();
  EXPECT_EQ(prefs().GetInt("Lv2_Stars"), 3);
  // With no next level, not even the won level gets its unlocked key, unlike the win of Lv1 above,
  // which writes both.
  EXPECT_FALSE(prefs().HasKey("Lv2_Unlocked"));
  EXPECT_FALSE(prefs().HasKey("JustUnlockedLevel"));
}

TEST_F(LevelWinTest, LongLivedManagersInALaterSceneRemoveThemselves) {
  LoadLoadingScene();
  // The addresses are kept to compare identity later: a second manager that replaced the first
  // would also give a valid Instance(), but a different one.
  AudioManager* firstAudio = AudioManager::Instance();
  QRVSoundManagement* firstSounds = QRVSoundManagement::instance();
  StickerManager* firstStickers = StickerManager::Instance();
  GameStateChecker* firstKeeper = GameStateChecker::Instance();
  Load("Duplicates");
  // Gives the duplicates a frame in which to remove themselves before they are searched for by
  // name.
  test.Step();
  EXPECT_EQ(AudioManager::Instance(), firstAudio);
  EXPECT_EQ(QRVSoundManagement::instance(), firstSounds);
  EXPECT_EQ(StickerManager::Instance(), firstStickers);
  EXPECT_EQ(GameStateChecker::Instance(), firstKeeper);
  for (const char* name : {"SecondAudioManager", "SecondSoundPlayer", "SecondStickerManager", "SecondKeeper"}) {
    EXPECT_EQ(engine::Find(name), nullptr) << name;
  }
  EXPECT_EQ(engine::FindObjectsOfType<AudioManager>().size(), 1u);
  QRVSoundManagement::instance()->Play("Only Here");
  EXPECT_TRUE(test.Logged("Sound: Only Here is not found")) << "the first table stays in use";
  EXPECT_EQ(audio().musicSource->clip->name(), "sunny_park");
}

TEST(ShellRestartTest, SettingsAndProgressSurviveARestart) {
  // mkdtemp replaces the six X characters in place, which is why the string is not const and is
  // passed through data().
  std::string directory = (std::filesystem::temp_directory_path() / "tinytasks-shell-restart-XXXXXX").string();
  ASSERT_NE(mkdtemp(directory.data()), nullptr);
  TestRuntime::Options options;
  options.prefsOnDisk = true;
  options.dataDirectory = directory;
  {
    // The inner scope destroys the first run before the second is built, so what the later run
    // knows can only come from the files in the directory.
    ShellRun first(options);
    first.LoadLoadingScene();
    first.audio().ToggleMusic();
    first.audio().ToggleVibration();
    first.audio().NextMusic();
    first.PlayLv1ToItsWin();
  }
  ShellRun later(options);
  later.LoadLoadingScene();
  EXPECT_TRUE(later.audio().musicSource->mute);
  // The sound effects were not toggled, so this catches a restart that mixes up the stored
  // settings.
  EXPECT_FALSE(later.audio().sfxSource->mute);
  EXPECT_FALSE(later.audio().isVibrationOn);
  EXPECT_EQ(later.audio().musicSource->clip->name(), "toy_box");
  EXPECT_EQ(StickerManager::Instance()->GetSticker(), 15);
  EXPECT_EQ(later.prefs().GetInt("Lv1_Stars"), 3);
  EXPECT_EQ(later.prefs().GetString("JustUnlockedLevel"), "Lv2");
  // With an error_code, remove_all reports a failed clean-up there instead of throwing, so it
  // cannot fail the test.
  std::error_code error;
  std::filesystem::remove_all(directory, error);
}

}  // namespace
}  // namespace game::testing
