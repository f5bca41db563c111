// The skip panels' "Skip for 30": the stickers are paid only for a skip that happens, the next
// catalogue level is unlocked as the newest, and a player who is short of stickers is offered
// more instead.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/shell/GameStateChecker.h"
#include "game/shell/LevelProgress.h"
#include "tests/game/shell/HudFixture.h"
#include "engine/storage/PrefsStore.h"

namespace game::testing {
namespace {

constexpr int kSkipCost = 30;  // the skip panels' cost (scene data)

class SkipLevelTest : public HudTest {
 protected:
  void StartWithStickers(int stickers, const std::vector<CatalogueEntry>& catalogue) {
    prefs().SetInt("Sticker", stickers);
    StartGame();
    UseCatalogue(catalogue);
    HaveWonTheFirstLevel();
  }
  // The level's own skip button, then the panel's sticker button.
  void SkipFromTheHud() {
    TapAndSettle("HUD/SkipButton");
    Tap("HUD/SkipPanel/Card/SkipForStickers");
  }
  // The pause button, the pause panel's skip, then the sticker button of the pause's skip panel.
  void SkipFromThePause() {
    TapAndSettle("HUD/PauseButton");
    TapAndSettle("HUD/PausePanel/Card/SkipButton");
    Tap("HUD/SkipPanelInPause/Card/SkipForStickers");
  }
  int Stickers() { return prefs().GetInt("Sticker"); }
  bool KeyWritten(std::string_view prefix) {
    for (const std::string& key : test.prefsWrites()) {
      if (key.starts_with(prefix)) return true;
    }
    return false;
  }
};

struct SkipCase {
  const char* name;
  std::vector<CatalogueEntry> catalogue;
  const char* level;
  int stickers;
  bool throughPause;
  const char* landsIn;
  const char* unlocks;  // "" when no level is unlocked
};
void PrintTo(const SkipCase& c, std::ostream* out) { *out << c.name; }

class SkipTableTest : public SkipLevelTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(SkipTableTest, PaysExactlyTheCostAndGoesWhereTheCatalogueSays) {
  const SkipCase& c = GetParam();
  StartWithStickers(c.stickers, c.catalogue);
  Open(c.level);
  test.ClearLog();
  const size_t writesBefore = test.prefsWrites().size();
  c.throughPause ? SkipFromThePause() : SkipFromTheHud();
  FinishTransition();

  EXPECT_EQ(ActiveScene(), c.landsIn);
  EXPECT_EQ(Stickers(), c.stickers - kSkipCost);
  EXPECT_FLOAT_EQ(timeScale(), 1.0f);
  EXPECT_FALSE(prefs().HasKey(LevelProgress::UnlockedKey(c.level))) << "the skipped level is not marked";
  EXPECT_FALSE(prefs().HasKey(LevelProgress::StarsKey(c.level))) << "nor won";
  if (*c.unlocks) {
    EXPECT_EQ(prefs().GetInt(LevelProgress::UnlockedKey(c.unlocks)), 1);
    EXPECT_EQ(prefs().GetString("JustUnlockedLevel"), c.unlocks);
  } else {
    const std::vector<std::string> writes(test.prefsWrites().begin() + static_cast<long>(writesBefore),
                                          test.prefsWrites().end());
    for (const std::string& key : writes) EXPECT_EQ(key, "Sticker") << "only the payment is stored";
  }
}

const std::vector<CatalogueEntry> kTwoLevels = {{"Lv1", ""}, {"Lv2", ""}};

INSTANTIATE_TEST_SUITE_P(
    Skips, SkipTableTest,
    ::testing::Values(SkipCase{"ExactlyTheCost", kThreeLevels, "Lv2", kSkipCost, false, "Lv3", "Lv3"},
                      SkipCase{"FromThePausePanel", kThreeLevels, "Lv2", 100, true, "Lv3", "Lv3"},
                      SkipCase{"TheLastLevelGoesHome", kTwoLevels, "Lv2", 45, false, "Home", ""},
                      SkipCase{"ASceneOutsideTheCatalogueGoesHome", {{"Lv2", ""}, {"Lv3", ""}}, "Lv1", 45, false,
                               "Home", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The first level teaches the game: its skip button shows only once that level has been won.
TEST_F(SkipLevelTest, ANewPlayerMeetsTheSkipButtonOnlyAfterWinningTheFirstLevel) {
  StartGame();
  UseCatalogue(kThreeLevels);
  const auto skipShown = [&] {
    return Hud("HUD/SkipButton").GetComponent<engine::Image>()->enabled() &&
           Hud("HUD/SkipButton/Icon").GetComponent<engine::Image>()->enabled();
  };
  Open("Lv1");
  EXPECT_FALSE(skipShown());
  TapAndSettle("HUD/SkipButton");
  EXPECT_FALSE(Shown("HUD/SkipPanel")) << "a hidden button takes no tap";
  HaveWonTheFirstLevel();
  Open("Lv2");
  EXPECT_TRUE(skipShown());
}

TEST_F(SkipLevelTest, TooFewStickersPopTheStickerPanelInAndSpendNothing) {
  StartWithStickers(kSkipCost - 1, kThreeLevels);
  Open("Lv2");
  SkipFromTheHud();
  test.StepSeconds(0.6);

  EXPECT_TRUE(test.Logged("Kh�ng du Sticker!"));
  EXPECT_TRUE(Shown("HUD/StickerShopPanel"));
  EXPECT_TRUE(Hud("HUD/StickerShopPanel").GetComponent<engine::Image>()->enabled());
  EXPECT_FLOAT_EQ(Hud("HUD/StickerShopPanel").transform().localScale().x, 1.0f) << "popped in";
  EXPECT_TRUE(keeper().isPause);
  FinishTransition();
  EXPECT_EQ(ActiveScene(), "Lv2");
  EXPECT_EQ(Stickers(), kSkipCost - 1);
  EXPECT_FALSE(KeyWritten("Lv3_"));
  EXPECT_FALSE(prefs().HasKey("JustUnlockedLevel"));
}

TEST_F(SkipLevelTest, ASecondTapDuringTheCoverIsNotCharged) {
  StartWithStickers(100, kThreeLevels);
  Open("Lv2");
  MarkWrites();
  SkipFromTheHud();
  test.StepSeconds(0.3);
  ASSERT_TRUE(transition().isTransitioning);
  Tap("HUD/SkipPanel/Card/SkipForStickers");
  FinishTransition();

  EXPECT_EQ(ActiveScene(), "Lv3");
  EXPECT_EQ(Stickers(), 100 - kSkipCost);
  EXPECT_EQ(WritesOf("Sticker"), 1);
  EXPECT_EQ(WritesOf("Lv3_Unlocked"), 1);
  EXPECT_EQ(LevelStarts(), (std::vector<std::string>{"Lv3"}));
}

// With exactly the cost paid, a second tap would find too few stickers: it must not pop the
// sticker panel up over the cover.
TEST_F(SkipLevelTest, ASecondTapAfterPayingTheLastStickersOffersNoMore) {
  StartWithStickers(kSkipCost, kThreeLevels);
  Open("Lv2");
  SkipFromTheHud();
  test.StepSeconds(0.3);
  Tap("HUD/SkipPanel/Card/SkipForStickers");
  test.StepSeconds(0.3);
  EXPECT_FALSE(Shown("HUD/StickerShopPanel"));
  EXPECT_FALSE(test.Logged("Kh�ng du Sticker!"));
  FinishTransition();
  EXPECT_EQ(ActiveScene(), "Lv3");
  EXPECT_EQ(Stickers(), 0);
}

TEST_F(SkipLevelTest, ListenersAddedToThePressedButtonGoButItsSceneWiringStays) {
  StartWithStickers(100, kThreeLevels);
  Open("Lv2");
  engine::Button& skip = *Hud("HUD/SkipPanel/Card/SkipForStickers").GetComponent<engine::Button>();
  skip.onClick.AddListener([] {});
  const int wired = skip.onClick.GetPersistentEventCount();
  SkipFromTheHud();

  ASSERT_EQ(ActiveScene(), "Lv2") << "still covering";
  EXPECT_EQ(skip.onClick.runtimeListenerCount(), 0);
  EXPECT_EQ(skip.onClick.GetPersistentEventCount(), wired);
  EXPECT_TRUE(test.Logged("?� h?y listener c?a button: SkipForStickers"));
}

// The two skip panels are one prefab; they differ in what closing them does to the game's time.
TEST_F(SkipLevelTest, ClosingTheSkipPanelResumesTheLevelButOverThePauseTheTimeStaysStopped) {
  StartWithStickers(100, kThreeLevels);
  Open("Lv2");
  TapAndSettle("HUD/SkipButton");
  TapAndSettle("HUD/SkipPanel/Card/Close");
  EXPECT_FALSE(Shown("HUD/SkipPanel"));
  EXPECT_FLOAT_EQ(timeScale(), 1.0f);
  EXPECT_FALSE(keeper().isPause);

  TapAndSettle("HUD/PauseButton");
  TapAndSettle("HUD/PausePanel/Card/SkipButton");
  TapAndSettle("HUD/SkipPanelInPause/Card/Close");
  EXPECT_FALSE(Shown("HUD/SkipPanelInPause"));
  EXPECT_FLOAT_EQ(timeScale(), 0.0f);
  EXPECT_TRUE(keeper().isPause);
  EXPECT_EQ(ActiveScene(), "Lv2");
  EXPECT_EQ(Stickers(), 100) << "nothing paid";
}

}  // namespace
}  // namespace game::testing
