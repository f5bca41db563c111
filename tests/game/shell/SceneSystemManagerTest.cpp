// The handlers the scenes' buttons are wired to: the win panel's buttons and the pause panel's
// settings tapped as a player does, the next-level handlers' targets and unlocks, the rewarded
// skip and stickers, clearing the saved data, and the menu's star total and track buttons.
#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/sdk/SdkModule.h"
#include "game/shell/LevelProgress.h"
#include "game/shell/StickerManager.h"
#include "tests/game/shell/HudFixture.h"
#include "tests/game/shell/LevelButtonManagerFixture.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PrefsStore.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;

// Matched against the log as text, so a change to the logged wording has to be made here as well.
constexpr const char* kNoNextLevel =
    "Không thể chuyển tiếp: đã ở màn cuối hoặc scene không có trong LevelDatabase.";

class SceneButtonsTest : public HudTest {
 protected:
  // Plays the test level "Lv1" to its win and waits for the win panel's pop-in.
  void WinLv1() {
    StartGame();
    // Replaced once the game is running but before the win, because the win and the Next button
    // take their target from the catalogue.
    UseCatalogue(kThreeLevels);
    PlayLv1ToItsWin();
    // Lets the win panel finish its pop-in, so that its buttons are at their final place and size
    // when a test taps them.
    test.StepSeconds(0.6);
  }
  // Looks at the writes made since the last MarkWrites and not at stored values, so writing a key
  // again with the value it already had is noticed too.
  bool LevelKeyWrittenSinceMark() {
    for (size_t i = writesMark; i < test.prefsWrites().size(); ++i) {
      const std::string& key = test.prefsWrites()[i];
      if (key.ends_with("_Unlocked") || key == "JustUnlockedLevel") return true;
    }
    return false;
  }
};

struct WinButtonCase {
  const char* button;
  const char* landsIn;
};
void PrintTo(const WinButtonCase& c, std::ostream* out) { *out << c.button; }

class WinPanelButtonTest : public SceneButtonsTest, public ::testing::WithParamInterface<WinButtonCase> {};

TEST_P(WinPanelButtonTest, TakesThePlayerWhereItSaysAndTheGameRunsAgain) {
  WinLv1();
  ASSERT_FLOAT_EQ(timeScale(), 0.0f);
  // Drops the sounds of the win, so that the list checked below holds just the click of the tapped
  // button.
  started.clear();
  Tap(std::string("HUD/WinPanel/Card/") + GetParam().button);
  EXPECT_FLOAT_EQ(timeScale(), 0.0f) << "the won level stays stopped under the cover";
  EXPECT_THAT(ClipsStartedOn("SfxSource"), ElementsAre("tap"));
  FinishTransition();
  EXPECT_FLOAT_EQ(timeScale(), 1.0f);
  EXPECT_EQ(ActiveScene(), GetParam().landsIn);
  EXPECT_FALSE(Shown("HUD/WinPanel"));
  EXPECT_EQ(keeper().stars, 3);
  // Exactly one start is recorded per button, and it carries the name of whichever scene opens, so
  // the Home button is expected to give "Home".
  EXPECT_EQ(LevelStarts(), (std::vector<std::string>{GetParam().landsIn}));
}

INSTANTIATE_TEST_SUITE_P(Buttons, WinPanelButtonTest,
                         ::testing::Values(WinButtonCase{"NextButton", "Lv2"}, WinButtonCase{"RetryButton", "Lv1"},
                                           WinButtonCase{"HomeButton", "Home"}),
                         [](const auto& info) { return std::string(info.param.button); });

// The next-level handlers called from a level that was not won, so every key comes from them.
struct NextLevelCase {
  const char* name;
  // A pointer to member lets one test body drive both handlers; the test calls it on the scene's
  // own button object.
  void (SceneSystemManager::*handler)();
  const char* from;
  const char* landsIn;
  const char* unlocks;  // "" when nothing may be written
};
void PrintTo(const NextLevelCase& c, std::ostream* out) { *out << c.name; }

class NextLevelTest : public SceneButtonsTest, public ::testing::WithParamInterface<NextLevelCase> {};

TEST_P(NextLevelTest, GoesToTheNextCatalogueLevelOrHomeAndUnlocksOnlyWhatItOpens) {
  const NextLevelCase& c = GetParam();
  StartGame();
  // Cut to two levels so that Lv2 is the last one and Lv3 is a scene that can be opened but lies
  // outside the catalogue.
  UseCatalogue({{"Lv1", ""}, {"Lv2", ""}});
  Open(c.from);
  // Placed after Open, so keys written while the starting level was being opened are not blamed on
  // the handler.
  MarkWrites();
  (buttons().*c.handler)();
  FinishTransition();

  EXPECT_EQ(ActiveScene(), c.landsIn);
  // Both sides are booleans, so the message is required when the handler falls back to Home and
  // forbidden when it finds a next level.
  EXPECT_EQ(test.Logged(kNoNextLevel), std::string(c.landsIn) == "Home");
  EXPECT_FALSE(prefs().HasKey(LevelProgress::UnlockedKey(c.from))) << "the level left behind is not marked";
  if (*c.unlocks) {
    EXPECT_EQ(prefs().GetInt(LevelProgress::UnlockedKey(c.unlocks)), 1);
    EXPECT_EQ(prefs().GetString("JustUnlockedLevel"), c.unlocks);
  } else {
    EXPECT_FALSE(LevelKeyWrittenSinceMark());
  }
}

// The two handlers pick the same target and differ in the store: from Lv1 both land in Lv2, but
// only LoadNextSceneNoReWard writes Lv2's unlock.
INSTANTIATE_TEST_SUITE_P(
    Handlers, NextLevelTest,
    ::testing::Values(
        NextLevelCase{"NoRewardOpensAndUnlocksTheNext", &SceneSystemManager::LoadNextSceneNoReWard, "Lv1", "Lv2", "Lv2"},
        NextLevelCase{"NoRewardFromTheLastGoesHome", &SceneSystemManager::LoadNextSceneNoReWard, "Lv2", "Home", ""},
        NextLevelCase{"NoRewardFromOutsideGoesHome", &SceneSystemManager::LoadNextSceneNoReWard, "Lv3", "Home", ""},
        NextLevelCase{"NextSceneWritesNothing", &SceneSystemManager::NextScene, "Lv1", "Lv2", ""},
        NextLevelCase{"NextSceneFromTheLastGoesHome", &SceneSystemManager::NextScene, "Lv2", "Home", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneButtonsTest, ASecondNextDuringTheCoverDoesNothing) {
  StartGame();
  UseCatalogue(kThreeLevels);
  Open("Lv2");
  MarkWrites();
  buttons().LoadNextSceneNoReWard();
  // Still inside the transition, so the two calls that follow arrive while the first one is under
  // way. Neither may start a load of its own: one unlock is written and one level start is
  // recorded.
  test.StepSeconds(0.5);
  buttons().LoadNextSceneNoReWard();
  buttons().RetryGame();
  FinishTransition();
  EXPECT_EQ(ActiveScene(), "Lv3");
  EXPECT_EQ(WritesOf("Lv3_Unlocked"), 1);
  EXPECT_EQ(WritesOf("JustUnlockedLevel"), 1);
  EXPECT_EQ(LevelStarts(), (std::vector<std::string>{"Lv3"}));
}

struct VideoSkipCase {
  const char* name;
  // The mediation setup given to StartGame, which decides whether the rewarded video is watched,
  // missing or failing.
  const char* mediation;
  const char* landsIn;
};
void PrintTo(const VideoSkipCase& c, std::ostream* out) { *out << c.name; }

class VideoSkipTest : public SceneButtonsTest, public ::testing::WithParamInterface<VideoSkipCase> {};

TEST_P(VideoSkipTest, OnlyAWatchedVideoSkipsAndUnlocks) {
  StartGame(GetParam().mediation);
  UseCatalogue(kThreeLevels);
  HaveWonTheFirstLevel();
  Open("Lv2");
  TapAndSettle("HUD/SkipButton");
  Tap("HUD/SkipPanel/Card/SkipWithVideo");
  EXPECT_TRUE(test.Logged("Show rewardedVideo - SkipFree"));
  test.StepSeconds(1.5);  // the video plays out, or fails
  FinishTransition();

  // Derived from the landing scene, so each case states its outcome once and the store checks
  // below follow from it.
  const bool skipped = std::string(GetParam().landsIn) == "Lv3";
  EXPECT_EQ(ActiveScene(), GetParam().landsIn);
  EXPECT_EQ(prefs().GetInt("Lv3_Unlocked"), skipped ? 1 : 0);
  // Tells a key that was never written from one that holds an empty value, which reading the
  // string would not.
  EXPECT_EQ(prefs().HasKey("JustUnlockedLevel"), skipped);
  EXPECT_EQ(prefs().GetInt("Sticker"), 0) << "a video skip costs no stickers";
}

INSTANTIATE_TEST_SUITE_P(Videos, VideoSkipTest,
                         ::testing::Values(VideoSkipCase{"Watched", kWatchedVideo, "Lv3"},
                                           VideoSkipCase{"NoneAvailable", kNoVideo, "Lv2"},
                                           VideoSkipCase{"Failed", kFailingVideo, "Lv2"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneButtonsTest, ThePausePanelTogglesTheAudioSettingsAndGoesHome) {
  StartGame();
  Open("Lv1");
  TapAndSettle("HUD/PauseButton");
  started.clear();
  Tap("HUD/PausePanel/Card/MusicToggle");
  Tap("HUD/PausePanel/Card/VibrationToggle");
  // Sound is toggled last because it mutes the source that plays the clicks; toggled earlier, it
  // would affect the clicks after it.
  Tap("HUD/PausePanel/Card/SoundToggle");
  EXPECT_TRUE(audio().musicSource->mute);
  EXPECT_FALSE(audio().isVibrationOn);
  EXPECT_TRUE(audio().sfxSource->mute);
  EXPECT_EQ(prefs().GetInt("Music_Mute"), 1);
  EXPECT_EQ(prefs().GetInt("Vibrate"), 0);
  EXPECT_EQ(prefs().GetInt("SFX_Mute"), 1);
  EXPECT_EQ(ClipsStartedOn("SfxSource").size(), 3u) << "each toggle clicks (the last before it mutes)";

  Tap("HUD/PausePanel/Card/HomeButton");
  FinishTransition();
  EXPECT_EQ(ActiveScene(), "Home");
  EXPECT_TRUE(test.Logged("LoadScene: Home"));
  EXPECT_FLOAT_EQ(timeScale(), 1.0f);
}

TEST_F(SceneButtonsTest, TheStickerPanelsVideoButtonAddsItsStickersOnlyAfterTheVideo) {
  StartGame();
  HaveWonTheFirstLevel();
  Open("Lv2");
  TapAndSettle("HUD/SkipButton");
  // The player has no stickers at this point, so the paid skip cannot go through and the shop
  // panel opens in its place.
  TapAndSettle("HUD/SkipPanel/Card/SkipForStickers");  // too few: the sticker panel pops in
  ASSERT_TRUE(Shown("HUD/StickerShopPanel"));
  Tap("HUD/StickerShopPanel/Card/WatchButton");
  EXPECT_TRUE(test.Logged("Show rewardedVideo - Sticker"));
  // Read right after the tap, while the video is still running: the reward must not be paid in
  // advance. The 30 stickers come only after the 1.5 s that follow.
  EXPECT_EQ(StickerManager::Instance()->GetSticker(), 0);
  test.StepSeconds(1.5);
  EXPECT_EQ(StickerManager::Instance()->GetSticker(), 30);
  EXPECT_EQ(prefs().GetInt("Sticker"), 30);
}

// Leaving a level for the menu from the pause panel tells the analytics which level was left,
// once, however often Home is tapped while the cover grows.
TEST_F(SceneButtonsTest, LeavingALevelFromThePausePanelSendsItsExitEventOnce) {
  StartGame();
  Open("Lv1");
  TapAndSettle("HUD/PauseButton");
  Tap("HUD/PausePanel/Card/HomeButton");
  test.StepSeconds(0.3);
  // An assertion and not an expectation, because the second tap proves something only if it falls
  // inside the running transition.
  ASSERT_TRUE(transition().isTransitioning);
  Tap("HUD/PausePanel/Card/HomeButton");
  FinishTransition();
  ASSERT_EQ(ActiveScene(), "Home");
  std::vector<std::string> exits;
  for (const engine::RecordedEvent& event : test.runtime().FindModule<engine::SdkModule>()->local().analytics.events()) {
    if (event.name.starts_with("level_exit")) exits.push_back(event.name);
  }
  // The prefix search collects the plain event and the one with the level name. Exactly this pair,
  // in this order, means that the second tap sent nothing.
  EXPECT_THAT(exits, ElementsAre("level_exit", "level_exit_Lv1"));
}

// The test "Lv1" wins by itself 2 s into the level. A player who leaves it from a popup 1 s in
// must not win it under the cover: the popup's stopped time holds until the next scene.
struct LeaveCase {
  const char* name;
  std::vector<const char*> taps;  // the last one leaves; each earlier one opens a panel
  const char* landsIn;
};
void PrintTo(const LeaveCase& c, std::ostream* out) { *out << c.name; }

class LeaveBeforeTheWinTest : public SceneButtonsTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveBeforeTheWinTest, TheScheduledWinNeverComes) {
  // Enough to pay for a skip, and stored before the game starts so that the sticker manager finds
  // it.
  prefs().SetInt("Sticker", 100);
  StartGame();
  UseCatalogue(kThreeLevels);
  HaveWonTheFirstLevel();
  Open("Lv1");
  test.StepSeconds(1.0);
  const std::vector<const char*>& taps = GetParam().taps;
  // Stops one short of the end, since the last tap is the one that leaves the level. The list must
  // hold at least one entry for back() to be valid.
  for (size_t i = 0; i + 1 < taps.size(); ++i) TapAndSettle(taps[i]);
  // Marked just before leaving, so the sticker writes counted below are those of the last tap and
  // of what follows it.
  MarkWrites();
  Tap(taps.back());
  FinishTransition();

  EXPECT_EQ(ActiveScene(), GetParam().landsIn);
  // Relies on HaveWonTheFirstLevel not storing stars for Lv1; if it did, the key would exist
  // without the scheduled win.
  EXPECT_FALSE(prefs().HasKey(LevelProgress::StarsKey("Lv1"))) << "no stars";
  // Going home costs nothing and so writes no stickers. A skip writes them once for its payment,
  // and a win under the cover would add another write.
  EXPECT_EQ(WritesOf("Sticker"), GetParam().landsIn == std::string("Home") ? 0 : 1) << "only a skip's payment";
  for (const engine::RecordedEvent& event : test.runtime().FindModule<engine::SdkModule>()->local().analytics.events()) {
    EXPECT_FALSE(event.name.starts_with("level_complete")) << event.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Popups, LeaveBeforeTheWinTest,
    ::testing::Values(
        LeaveCase{"HomeFromThePause", {"HUD/PauseButton", "HUD/PausePanel/Card/HomeButton"}, "Home"},
        LeaveCase{"SkipFromTheHud", {"HUD/SkipButton", "HUD/SkipPanel/Card/SkipForStickers"}, "Lv2"},
        LeaveCase{"SkipFromThePause",
                  {"HUD/PauseButton", "HUD/PausePanel/Card/SkipButton", "HUD/SkipPanelInPause/Card/SkipForStickers"},
                  "Lv2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneButtonsTest, PauseAfterTimeOnlyLogsThatThereIsNoPauseToCall) {
  StartGame();
  Open("Lv1");
  test.ClearLog();
  buttons().PauseGameAfterTime();
  EXPECT_THAT(test.Errors(), ElementsAre("Trying to Invoke method: SceneSystemManager.Pause couldn't be called."));
  EXPECT_FALSE(buttons().IsInvoking());
  // Longer than a short delay, so a pause that had been queued after all would show in the time
  // scale or the flag.
  test.StepSeconds(1.5);
  EXPECT_FLOAT_EQ(timeScale(), 1.0f);
  EXPECT_FALSE(keeper().isPause);
  EXPECT_EQ(test.Errors().size(), 1u);
}

TEST(ResetGameDataTest, EmptiesTheStoreAndTheNextStartOpensLevelOne) {
  std::string directory = (std::filesystem::temp_directory_path() / "tinytasks-reset-XXXXXX").string();
  ASSERT_NE(mkdtemp(directory.data()), nullptr);
  TestRuntime::Options options;
  options.prefsOnDisk = true;
  options.dataDirectory = directory;
  // A mix of keys from the win, from the audio toggles and one set by hand, so the reset is tested
  // on more than the game's progress.
  const std::vector<std::string> saved = {"Lv1_Stars", "Lv1_Unlocked", "JustUnlockedLevel", "Sticker",
                                          "PendingStars", "Music_Mute", "Vibrate", "IABTCF_AddtlConsent"};
  {
    ShellRun first(options);
    first.LoadLoadingScene();
    first.PlayLv1ToItsWin();
    first.audio().ToggleMusic();
    first.audio().ToggleVibration();
    first.prefs().SetString("IABTCF_AddtlConsent", "2~2878~dv.");
    first.prefs().Save();
    // Each key must exist before the reset, or its absence afterwards would prove nothing.
    for (const std::string& key : saved) ASSERT_TRUE(first.prefs().HasKey(key)) << key;

    engine::FindObjectOfType<SceneSystemManager>()->ResetGameData();
    EXPECT_TRUE(first.test.Logged("?� x�a to�n b? d? li?u!"));
    for (const std::string& key : saved) EXPECT_FALSE(first.prefs().HasKey(key)) << key;
    // Emptying the store alone would leave the running audio manager muted, so the reset has to
    // reach the live settings too.
    EXPECT_FALSE(first.audio().musicSource->mute) << "the settings in memory follow the store";
    EXPECT_TRUE(first.audio().isVibrationOn);
    first.test.StepSeconds(2.8);
    EXPECT_EQ(first.test.runtime().scenes.GetActiveScene().name(), "Lv1") << "the level is played again";
    EXPECT_EQ(StickerManager::Instance()->GetSticker(), 0);
  }
  // A second run on the same directory shows that the reset was written to disk and did not just
  // clear the values in memory.
  ShellRun later(options);
  later.LoadLoadingScene();
  // Long enough for the loading screen to fill its bar and open a scene. Without a stored unlock
  // for the first level, that scene is the level and not the menu.
  later.test.StepSeconds(4.6);
  EXPECT_EQ(later.test.runtime().scenes.GetActiveScene().name(), "Lv1") << "a new player starts in level 1";
  EXPECT_FALSE(later.prefs().HasKey("IABTCF_AddtlConsent"));
  std::error_code error;
  std::filesystem::remove_all(directory, error);
}

// The menu's own handlers: the star total and the settings panel's track buttons.
class MenuButtonsTest : public HomeMenuTest {
 protected:
  void TapRect(const std::string& path) {
    const engine::GameObject* object = engine::Find(path);
    // A failed ASSERT returns from this helper only, so the calling test goes on. The macro also
    // requires the helper to return void.
    ASSERT_NE(object, nullptr) << path;
    test.Tap(engine::testing::TestRuntime::CentreOnOverlay(object->transform()));
  }
};

TEST_F(MenuButtonsTest, TheStarTotalIsShownOnceThePendingStarsAreIn) {
  // Both values are stored before the menu opens, because the menu confirms the pool as it starts
  // and shows the sum: 5 + 3 = 8.
  prefs().SetInt("TotalStars", 5);
  prefs().SetInt("PendingStars", 3);
  OpenHome();
  EXPECT_EQ(StarTotalLabel()->text, "8");
  EXPECT_TRUE(test.Logged("text tong sao show: 8"));
  EXPECT_TRUE(test.Logged("TOng sao: 8"));
}

TEST_F(MenuButtonsTest, TheTrackButtonsStepThroughThePlaylistWithAClick) {
  OpenHome();
  TapRect("HomeCanvas/Header/SettingsButton");
  // Waits for the settings panel to open, after which the list is cleared so that the click that
  // opened it is not counted.
  test.StepSeconds(0.6);
  started.clear();
  TapRect("HomeCanvas/SettingsPanel/Card/TrackNext");
  EXPECT_EQ(audio().currentMusicIndex, 1);
  EXPECT_EQ(audio().musicTitleText->text, "Toy Box");
  // From index 1 the first tap goes back to 0 and the second wraps round to 2, the last of three
  // tracks.
  TapRect("HomeCanvas/SettingsPanel/Card/TrackPrevious");
  TapRect("HomeCanvas/SettingsPanel/Card/TrackPrevious");
  EXPECT_EQ(audio().currentMusicIndex, 2) << "wraps to the last track";
  EXPECT_EQ(prefs().GetInt("Music_Index"), 2);
  EXPECT_THAT(ClipsStartedOn("SfxSource"), ElementsAre("tap", "tap", "tap"));
}

}  // namespace
}  // namespace game::testing
