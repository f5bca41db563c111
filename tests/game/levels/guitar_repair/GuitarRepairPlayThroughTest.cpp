// The guitar repair level played through on its real scene: the box kept shut until the guitar
// is washed, the two washing steps with the spray, the strings handed out one a tap and fitted,
// the box switching itself off, and the one win 2 s after the last string with what it saves.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "game/levels/guitar_repair/Box26.h"
#include "game/levels/guitar_repair/GuitarFinal26.h"
#include "game/levels/guitar_repair/StringNew26.h"
#include "tests/game/levels/InterfaceLevelFixture.h"
#include "engine/storage/PrefsStore.h"

namespace game::testing {
namespace {

using namespace engine;

class GuitarRepairTest : public InterfaceLevelTest {
 protected:
  void SetUp() override {
    LoadLevel("Lv26", "Lv27");
    gate = GuitarFinal26::Instance();
    ASSERT_NE(gate, nullptr);
  }
  void WashTheGuitar() {
    ASSERT_TRUE(Scrub("Canvas/SprayBottle", "Canvas/BodyMud"));
    Release();
    ASSERT_TRUE(Scrub("Canvas/SprayBottle", "Canvas/NeckDust"));
    Release();
  }
  int CorrectsHeard() { return static_cast<int>(std::count(test.soundsPlayed().begin(), test.soundsPlayed().end(), "correct")); }

  GuitarFinal26* gate = nullptr;
};

TEST_F(GuitarRepairTest, ThePlayerWashesTheGuitarFitsItsStringsAndWinsOnce) {
  double met = -1.0;
  gate->onAllRequirementsMet.AddListener([&] { met = Now(); });
  GameObject& mud = Object("Canvas/BodyMud");
  GameObject& dust = Object("Canvas/NeckDust");
  GameObject& string1 = Object("Canvas/String1");
  auto& box = Part<Box26>("Canvas/StringBox");

  // The box stays shut while the guitar is dirty; only the first washing step is on show.
  EXPECT_TRUE(mud.activeSelf());
  EXPECT_FALSE(dust.activeSelf());
  EXPECT_FALSE(Object("Canvas/CleanShine").activeSelf());
  Tap("Canvas/StringBox");
  EXPECT_TRUE(test.Logged("Cleaning is not complete"));
  EXPECT_FALSE(string1.activeSelf());
  EXPECT_EQ(box.currentStringIndex, 0);

  // The spray's mist shows while the bottle is held.
  GameObject& mist = Object("Canvas/SprayBottle/Mist");
  Press(ScreenOf("Canvas/SprayBottle"));
  EXPECT_TRUE(mist.activeSelf());
  Release();
  EXPECT_FALSE(mist.activeSelf());

  // Washing, step by step: each finished step plays "Correct", the last one shines.
  ASSERT_TRUE(Scrub("Canvas/SprayBottle", "Canvas/BodyMud"));
  EXPECT_FALSE(mud.activeSelf());
  EXPECT_TRUE(dust.activeSelf());
  EXPECT_EQ(CorrectsHeard(), 1);
  Release();
  EXPECT_FALSE(gate->_isCleaningComplete);
  ASSERT_TRUE(Scrub("Canvas/SprayBottle", "Canvas/NeckDust"));
  Release();
  EXPECT_TRUE(test.Logged("All cleaning steps completed"));
  EXPECT_TRUE(gate->_isCleaningComplete);
  EXPECT_TRUE(Object("Canvas/CleanShine").activeSelf());
  EXPECT_FALSE(dust.activeSelf());
  EXPECT_GE(CorrectsHeard(), 2);  // the gate's and the controller's in one frame sound as one
  EXPECT_FALSE(gate->_hasNotifiedCompletion);

  // One string per tap; each one dragged onto the guitar is fitted in its own place.
  for (int i = 1; i <= 3; ++i) {
    const std::string string = "Canvas/String" + std::to_string(i);
    auto& coil = Part<StringNew26>(string);
    GameObject& fitted = Object("Canvas/FittedString" + std::to_string(i));
    Tap("Canvas/StringBox");
    EXPECT_TRUE(coil.gameObject().activeSelf());
    EXPECT_FALSE(fitted.activeSelf());
    if (i == 3) {
      // The tap after the last string switches the box off.
      Tap("Canvas/StringBox");
      EXPECT_TRUE(test.Logged("All strings are active"));
      EXPECT_TRUE(box.isAllStringsActive);
      EXPECT_FALSE(Part<Button>("Canvas/StringBox").interactable);
    }
    const int correctsBefore = CorrectsHeard();
    Carry(string, "Canvas/StringSpot");
    EXPECT_TRUE(coil.IsStuck());
    EXPECT_FALSE(coil.gameObject().activeSelf());
    EXPECT_TRUE(fitted.activeSelf());
    EXPECT_EQ(fitted.transform().localScale(), Vector3::one());
    EXPECT_EQ(CorrectsHeard(), correctsBefore + 1);
    EXPECT_EQ(gate->_areAllStringsStuck, i == 3);
  }

  // The last string sets both flags at once and the win follows 2 s later, once.
  EXPECT_TRUE(test.Logged("All requirements met! Guitar can now be moved."));
  ASSERT_GE(met, 0.0);
  EXPECT_TRUE(keeper->timeStop);
  EXPECT_TRUE(keeper->isPause);
  StepUntil(met, 1.95);
  EXPECT_EQ(test.runtime().time.timeScale, 1.0f);
  EXPECT_EQ(test.runtime().prefs.GetInt("Lv26_Stars", 0), 0);
  test.StepSeconds(0.1);  // the win stops the game clock, so these are unscaled seconds
  ExpectWonAndSaved("Lv26", "Lv27");
  test.StepSeconds(3.0);
  EXPECT_EQ(test.CountLogged("All requirements met! Guitar can now be moved."), 1);
  EXPECT_FALSE(test.Logged("GameWin: this level is won already"));
  EXPECT_TRUE(test.Errors().empty());
  EXPECT_THAT(test.soundsPlayed(), ::testing::IsSupersetOf({"pick_up", "drop_in", "spray_loop", "snap", "correct"}));
  EXPECT_FALSE(test.Logged("is not found"));
}

// A string dropped away from the guitar goes home loose and counts for nothing.
TEST_F(GuitarRepairTest, AStringDroppedAwayFromTheGuitarGoesHomeLoose) {
  WashTheGuitar();
  Tap("Canvas/StringBox");
  auto& string = Part<StringNew26>("Canvas/String1");
  Carry("Canvas/String1", "Canvas/SprayBottle");
  test.StepSeconds(0.5);
  EXPECT_FALSE(string.IsStuck());
  EXPECT_TRUE(string.gameObject().activeSelf());
  EXPECT_EQ(string.rectTransform->anchoredPosition(), string.originalAnchoredPosition);
  EXPECT_FALSE(gate->_areAllStringsStuck);
}

}  // namespace
}  // namespace game::testing
