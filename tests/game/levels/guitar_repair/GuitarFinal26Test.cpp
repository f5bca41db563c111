// The guitar's gate and strings on objects built here: strings stuck before the washing, an
// empty string list, a String26 that is not counted, one gate per scene, and a win without a
// keeper.
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "game/levels/guitar_repair/GuitarFinal26.h"
#include "game/levels/guitar_repair/String26.h"
#include "tests/game/levels/RequirementGateFixture.h"

namespace game::testing {
namespace {

using namespace engine;

class GuitarFinal26Test : public RequirementGateTest<Guitar26, GuitarFinal26> {  // steps added by a test
 protected:
  void SetUp() override {
    RequirementGateTest::SetUp();
    AddSoundPlayer({"Correct"});
    gate->guitar26 = controller;
    spot = &MakeRect("Spot", canvas->transform(), Rect(600, 600, 100, 100));
  }
  StringNew26& NewString(const std::string& name) {
    auto& string = MakeItem<StringNew26>(name, Rect(100, 100, 80, 80));
    string.stringNew = &MakeRect(name + "Fitted", canvas->transform(), Rect(600, 600, 4, 300)).gameObject();
    gate->strings.emplace_back(&string);
    return string;
  }

  RectTransform* spot = nullptr;
};

TEST_F(GuitarFinal26Test, StringsFittedBeforeTheWashingWaitForItAndItWins) {
  Image& dirt = MakeImage("Dirt", canvas->transform(), Rect(0, 0, 10, 10));
  controller->surfaceCleaners.emplace_back(&dirt.gameObject());  // no surface: never finishes alone
  StringNew26& only = NewString("String");
  Begin();
  only.StickToTarget(*spot);
  EXPECT_TRUE(gate->_areAllStringsStuck);
  EXPECT_EQ(met, 0);
  EXPECT_FALSE(gate->IsInvoking("Win"));
  controller->OnCleanerCompleted();
  EXPECT_TRUE(gate->_isCleaningComplete);
  EXPECT_EQ(met, 1);
  EXPECT_TRUE(gate->IsInvoking("Win"));
}

// With no strings listed no string event would ever come: the list counts as done from the
// first frame, so the washing alone wins.
TEST_F(GuitarFinal26Test, AnEmptyStringListCountsAsDone) {
  Begin();  // no steps: washed at the guitar's first frame, adopted by the gate
  EXPECT_TRUE(gate->_areAllStringsStuck);
  EXPECT_TRUE(gate->_isCleaningComplete);
  EXPECT_EQ(met, 1);
  EXPECT_TRUE(gate->IsInvoking("Win"));
}

TEST_F(GuitarFinal26Test, EveryListedStringMustBeOnAndAMissingEntryBlocks) {
  StringNew26& first = NewString("First");
  StringNew26& second = NewString("Second");
  Begin();
  first.StickToTarget(*spot);
  EXPECT_FALSE(gate->_areAllStringsStuck);
  EXPECT_FALSE(first.gameObject().activeSelf());
  EXPECT_TRUE(first.stringNew->activeSelf());
  second.StickToTarget(*spot);
  EXPECT_TRUE(gate->_areAllStringsStuck);
  EXPECT_EQ(met, 1);

  gate->strings.emplace_back();  // a listed string that is not set
  gate->OnStringCompleted();
  EXPECT_FALSE(gate->_areAllStringsStuck);
}

TEST_F(GuitarFinal26Test, AString26SquashesVanishesAndGoesHomeUncounted) {
  NewString("Counted");
  auto& other = MakeItem<String26>("Other", Rect(100, 300, 80, 80));
  Begin();
  test.Step();
  other.StickToTarget(*spot);
  EXPECT_TRUE(other.IsStuck());
  test.StepSeconds(0.25);
  EXPECT_GT(other.transform().localScale().y, 0.0f);
  EXPECT_LT(other.transform().localScale().y, 1.0f);
  EXPECT_TRUE(other.gameObject().activeSelf());
  test.StepSeconds(0.3);
  EXPECT_FALSE(other.gameObject().activeSelf());
  EXPECT_EQ(other.transform().parent(), &canvas->transform());
  EXPECT_TRUE(other.IsStuck());
  EXPECT_FALSE(gate->_areAllStringsStuck);
}

TEST_F(GuitarFinal26Test, ASecondGateRemovesItselfAndTheFirstStays) { ExpectASecondGateRemovesItselfAndTheFirstStays(); }

TEST_F(GuitarFinal26Test, TheWinWithoutAKeeperSaysSoAndNothingBreaks) {
  Begin();
  test.StepSeconds(2.1);
  EXPECT_TRUE(test.Logged("GuitarFinal26: no GameStateChecker (start from the loading scene), so no win panel"));
  EXPECT_EQ(met, 1);
}

}  // namespace
}  // namespace game::testing
