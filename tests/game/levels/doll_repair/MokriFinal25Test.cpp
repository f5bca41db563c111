// The requirement gate on objects built here: jobs done before the gate's first frame, an empty
// peg list, pegs that are all needed, one gate per scene, and a win without a keeper.
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "game/levels/doll_repair/MokriFinal25.h"
#include "tests/game/levels/RequirementGateFixture.h"

namespace game::testing {
namespace {

using namespace engine;

class MokriFinal25Test : public RequirementGateTest<Mokri25, MokriFinal25> {  // no steps: all clean at its first frame
 protected:
  void SetUp() override {
    RequirementGateTest::SetUp();
    gate->mokri25 = controller;
    needle = &MakeItem<SewingNeedle25>("Needle", Rect(100, 100, 50, 200));
    gate->sewingNeedle25 = needle;
  }
  ClothesPeg25& Peg(const std::string& name, float x) {
    auto& peg = MakeItem<ClothesPeg25>(name, Rect(x, 100, 50, 100));
    gate->clothesPegs.emplace_back(&peg);
    return peg;
  }

  SewingNeedle25* needle = nullptr;
};

TEST_F(MokriFinal25Test, JobsDoneBeforeItsFirstFrameAreAdoptedAndNoPegsMeansPegsAreDone) {
  // Done while the gate is still inactive, so it has to read the needle's state at its start.
  // Three jobs adopted together must still give one notification.
  needle->CompleteSewing();
  Begin();
  EXPECT_TRUE(gate->_isCleaningComplete);
  EXPECT_TRUE(gate->_isSewingComplete);
  EXPECT_TRUE(gate->_arePegsComplete);
  EXPECT_EQ(met, 1);
  EXPECT_TRUE(gate->IsInvoking("Win"));
}

TEST_F(MokriFinal25Test, EveryListedPegMustBeStuckAndAMissingOneBlocksForGood) {
  ClothesPeg25& first = Peg("First", 300);
  ClothesPeg25& second = Peg("Second", 400);
  RectTransform& spot = MakeRect("Spot", canvas->transform(), Rect(600, 600, 100, 100));
  Begin();
  // With cleaning and sewing done, the pegs are the last job, so the second peg alone brings the
  // count of notifications to 1.
  needle->CompleteSewing();
  EXPECT_FALSE(gate->_arePegsComplete);
  first.StickToTarget(spot);
  EXPECT_FALSE(gate->_arePegsComplete);
  second.StickToTarget(spot);
  EXPECT_TRUE(gate->_arePegsComplete);
  EXPECT_EQ(met, 1);

  // Reset by hand so that the check has to decide again. Both real pegs are still stuck, so only
  // the unset entry can keep the flag false.
  gate->_arePegsComplete = false;
  gate->clothesPegs.emplace_back();  // a listed peg that is not set
  gate->CheckPegsCompletion();
  EXPECT_FALSE(gate->_arePegsComplete);
}

TEST_F(MokriFinal25Test, ASecondGateRemovesItselfAndTheFirstStays) { ExpectASecondGateRemovesItselfAndTheFirstStays(); }

TEST_F(MokriFinal25Test, TheWinWithoutAKeeperSaysSoAndNothingBreaks) {
  needle->CompleteSewing();
  Begin();
  test.StepSeconds(2.1);
  EXPECT_TRUE(test.Logged("MokriFinal25: no GameStateChecker (start from the loading scene), so no win panel"));
  EXPECT_EQ(met, 1);
}

}  // namespace
}  // namespace game::testing
