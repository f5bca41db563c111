// The hint button of the heads-up display, tapped as a player does: free in the catalogue's
// first two levels, bought once per level with a rewarded video and a star elsewhere, and never
// holding the game when there is no picture to show.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/services/AdsErrorPopup.h"
#include "game/shell/Hint.h"
#include "tests/game/shell/HudFixture.h"
#include "engine/assets/AssetDatabase.h"

namespace game::testing {
namespace {

// Plays the hint button through the real heads-up display and reads the outcome from four places:
// the panel, the time scale, the keeper's fields (stars, isPause, isHint) and the log. The game is
// started first and a level opened after that; where a test brings its own catalogue, it goes in
// between, because it is written onto the keeper that the loading scene brings. The mediation text
// given at the start decides whether a rewarded video is watched, closed early or unavailable.
constexpr const char* kPictureLv1 = "sprites/shell/hint_Lv1.svg";
constexpr const char* kPictureLv25 = "sprites/shell/hint_Lv25.svg";
constexpr const char* kNoPicture = "Hint: Kh�ng c� h�nh g?i � cho level hi?n t?i.";
constexpr const char* kAskedForVideo = "Show rewardedVideo - Hint";

class HintTest : public HudTest {
 protected:
  // Lv1 and Lv2 come first in the catalogue; Lv3 is a later level.
  void StartWithThreeLevels(const char* mediation = kWatchedVideo) {
    // The start must come first: UseCatalogue writes to the keeper, which exists only once the
    // loading scene is in.
    StartGame(mediation);
    UseCatalogue({{"Lv1", kPictureLv1}, {"Lv2", kPictureLv25}, {"Lv3", kPictureLv25}});
  }
  void TapHint() { Tap("HUD/HintButton"); }
  void TapClose() { Tap("HUD/HintPanel/Card/Close"); }
  bool PanelShown() { return Shown("HUD/HintPanel"); }
  std::shared_ptr<engine::Sprite> Picture() { return Hud("HUD/HintPanel/Card/Picture").GetComponent<engine::Image>()->sprite; }
  // Picture checks compare shared pointers, not image contents, so they hold only while loading
  // one path twice yields the same sprite object.
  std::shared_ptr<engine::Sprite> Loaded(const char* path) { return test.runtime().assets.Load<engine::Sprite>(path); }

  // The level plays on: time runs, input is taken, no panel, no star spent, nothing unlocked.
  void ExpectLevelPlaysOnLocked() {
    EXPECT_FALSE(PanelShown());
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(keeper().isPause);
    EXPECT_EQ(keeper().stars, 3);
    EXPECT_FALSE(keeper().isHint);
  }
};

TEST_F(HintTest, TheFirstTwoLevelsShowTheirPictureForFreeUntilClosed) {
  StartWithThreeLevels();
  // The two levels have different pictures, so a sprite left over from Lv1 would fail the check in
  // Lv2.
  for (const auto& [level, picture] : {std::pair{"Lv1", kPictureLv1}, std::pair{"Lv2", kPictureLv25}}) {
    SCOPED_TRACE(level);
    Open(level);
    TapHint();
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Picture(), Loaded(picture));
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    EXPECT_TRUE(keeper().isPause);
    EXPECT_EQ(keeper().stars, 3);
    EXPECT_FALSE(keeper().isHint);

    TapClose();
    // isHint must still be false here: a free look does not count as a bought hint.
    ExpectLevelPlaysOnLocked();
  }
  // The log is not cleared between the levels, so this one check covers both.
  EXPECT_FALSE(test.Logged(kAskedForVideo));
  // Two levels with one opening and one closing tap each make four clicks.
  EXPECT_EQ(ClipsStartedOn("SfxSource"), (std::vector<std::string>{"tap", "tap", "tap", "tap"}))
      << "each tap of the two buttons clicks";
}

TEST_F(HintTest, ALaterLevelSellsItsHintForAVideoAndAStarUntilTheLevelIsPlayedAgain) {
  StartWithThreeLevels();
  Open("Lv3");
  TapHint();
  EXPECT_TRUE(test.Logged(kAskedForVideo));
  EXPECT_FALSE(PanelShown()) << "the picture waits for the video";
  // The game is already held while the video plays, before any panel is up.
  EXPECT_FLOAT_EQ(timeScale(), 0.0f);
  EXPECT_TRUE(keeper().isPause);

  // The watched video lasts 1 s, so 1.5 s covers it although the time scale is 0.
  test.StepSeconds(1.5);  // the video plays out and closes itself
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(Picture(), Loaded(kPictureLv25));
  EXPECT_EQ(keeper().stars, 2);
  EXPECT_TRUE(keeper().isHint);
  EXPECT_FLOAT_EQ(timeScale(), 0.0f);
  TapClose();
  EXPECT_FLOAT_EQ(timeScale(), 1.0f);
  EXPECT_FALSE(keeper().isPause);

  // The first request is still in the log and would make the check for a second one fail.
  test.ClearLog();
  TapHint();
  EXPECT_TRUE(PanelShown()) << "the second hint of the level is free";
  EXPECT_FALSE(test.Logged(kAskedForVideo));
  EXPECT_EQ(keeper().stars, 2);
  TapClose();

  // A retry reloads the level through the scene transition, so the stars (back to 3) and isHint
  // can be read only after it has run.
  buttons().RetryGame();
  FinishTransition();
  ASSERT_EQ(ActiveScene(), "Lv3");
  EXPECT_EQ(keeper().stars, 3);
  EXPECT_FALSE(keeper().isHint);
  TapHint();
  // The log was cleared before the free second hint, which asked for nothing, so this line can
  // only come from the tap just made.
  EXPECT_TRUE(test.Logged(kAskedForVideo)) << "locked again after the retry";
  EXPECT_FALSE(PanelShown());
}

TEST_F(HintTest, WithoutAVideoTheLevelGoesOnLocked) {
  StartWithThreeLevels(kNoVideo);
  Open("Lv3");
  TapHint();
  EXPECT_TRUE(test.Logged(kAskedForVideo));
  // No time is stepped beyond the tap's own frames: with no video available the level resumes at
  // once.
  ExpectLevelPlaysOnLocked();
}

TEST_F(HintTest, AFailedVideoLeavesTheHintLockedAndItsPopupHoldsTheGameUntilOk) {
  StartWithThreeLevels(kFailingVideo);
  Open("Lv3");
  TapHint();
  test.StepSeconds(1.0);  // the video closes itself halfway
  AdsErrorPopup& popup = *AdsErrorPopup::Instance();
  ASSERT_TRUE(popup.IsShowing());
  EXPECT_FLOAT_EQ(timeScale(), 0.0f);
  // The popup holds the game through the time scale alone; the keeper's pause has already been
  // lifted.
  EXPECT_FALSE(keeper().isPause);
  EXPECT_EQ(keeper().stars, 3);
  EXPECT_FALSE(PanelShown());

  // The popup is reached through its own button object, as Tap's text form looks only under the
  // keeper.
  Tap(popup.okButton->gameObject());
  EXPECT_FALSE(popup.IsShowing());
  ExpectLevelPlaysOnLocked();
}

// A level without a picture, or outside the catalogue, must not stop: there would be nothing to
// close, and a video would cost a star for nothing.
struct MissingPictureCase {
  const char* name;
  std::vector<CatalogueEntry> catalogue;
  const char* level;
  bool notInCatalogue;
};
// GoogleTest prints this name in failure messages instead of the struct's raw bytes.
void PrintTo(const MissingPictureCase& c, std::ostream* out) { *out << c.name; }

class HintWithoutPictureTest : public HintTest, public ::testing::WithParamInterface<MissingPictureCase> {};

TEST_P(HintWithoutPictureTest, WarnsAndNeitherStopsTheGameNorAsksForAVideo) {
  const MissingPictureCase& c = GetParam();
  StartGame();
  UseCatalogue(c.catalogue);
  Open(c.level);
  TapHint();
  // Longer than the 1 s video, so one started by mistake would have ended and shown itself as a
  // lost star or an open panel.
  test.StepSeconds(1.5);
  EXPECT_TRUE(test.Logged(kNoPicture));
  // Compares two truth values: the second warning must appear for a scene outside the catalogue
  // and must be absent for a listed level without a picture.
  EXPECT_EQ(test.Logged(std::string("Hint: Kh�ng t�m th?y hintSprite cho scene '") + c.level + "' trong levelDatabase."),
            c.notInCatalogue);
  EXPECT_FALSE(test.Logged(kAskedForVideo));
  ExpectLevelPlaysOnLocked();
}

// Both the free and the paid branch meet an empty picture, and both a filled and an empty
// catalogue lack the scene. The names become part of the test names, so they must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, HintWithoutPictureTest,
    ::testing::Values(
        MissingPictureCase{"LaterLevelWithoutPicture", {{"Lv1", kPictureLv1}, {"Lv2", kPictureLv1}, {"Lv3", ""}}, "Lv3", false},
        MissingPictureCase{"FreeLevelWithoutPicture", {{"Lv1", ""}, {"Lv2", kPictureLv1}}, "Lv1", false},
        MissingPictureCase{"SceneOutsideTheCatalogue", {{"Lv1", kPictureLv1}, {"Lv2", kPictureLv1}}, "Lv3", true},
        MissingPictureCase{"EmptyCatalogue", {}, "Lv1", true}),
    [](const auto& info) { return std::string(info.param.name); });

// With a single entry there is no second free level to look up, and the first must still be free.
TEST_F(HintTest, AOneLevelCatalogueGivesItsOnlyLevelTheFreeHint) {
  StartGame();
  UseCatalogue({{"Lv1", kPictureLv1}});
  Open("Lv1");
  TapHint();
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(keeper().stars, 3);
  EXPECT_FALSE(test.Logged(kAskedForVideo));
}

TEST_F(HintTest, TheSceneNumberIsTheNameEndingLessOne) {
  StartGame();
  // Looked up once and used across two scene loads, which works because the display outlives the
  // levels.
  Hint& hint = *engine::FindObjectOfType<Hint>();
  Open("Lv2");
  // "Lv2" ends in 2, so the result is 1; "Home" has no digits at its end and gives -1 with a
  // warning.
  EXPECT_EQ(hint.GetSceneNumberFromName(), 1);
  Open("Home");
  EXPECT_EQ(hint.GetSceneNumberFromName(), -1);
  EXPECT_TRUE(test.Logged("Hint: T�n scene 'Home' kh�ng c� s? ? cu?i."));
}

}  // namespace
}  // namespace game::testing
