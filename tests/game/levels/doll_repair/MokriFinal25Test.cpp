// The requirement gate on objects built here: jobs done before the gate's first frame, an empty
// peg list, pegs that are all needed, one gate per scene, and a win without a keeper.
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Objects.h"
#include "game/levels/doll_repair/MokriFinal25.h"
#include "tests/game/mechanics/MechanicsTestSupport.h"

namespace game::testing {
namespace {

using namespace engine;

class MokriFinal25Test : public MechanicsTest {
 protected:
  void SetUp() override {
    MechanicsTest::SetUp();
    GameObject* manager = GameObject::Create("GameManager");
    manager->SetActive(false);
    steps = manager->AddComponent<Mokri25>();  // no steps: all clean at its first frame
    gate = manager->AddComponent<MokriFinal25>();
    gate->mokri25 = steps;
    needle = &MakeItem<SewingNeedle25>("Needle", Rect(100, 100, 50, 200));
    gate->sewingNeedle25 = needle;
    gate->onAllRequirementsMet.AddListener([this] { ++met; });
    managerObject = manager;
  }
  ClothesPeg25& Peg(const std::string& name, float x) {
    auto& peg = MakeItem<ClothesPeg25>(name, Rect(x, 100, 50, 100));
    gate->clothesPegs.emplace_back(&peg);
    return peg;
  }
  void Begin() {
    managerObject->SetActive(true);
    test.Step();
  }

  GameObject* managerObject = nullptr;
  Mokri25* steps = nullptr;
  MokriFinal25* gate = nullptr;
  SewingNeedle25* needle = nullptr;
  int met = 0;
};

TEST_F(MokriFinal25Test, JobsDoneBeforeItsFirstFrameAreAdoptedAndNoPegsMeansPegsAreDone) {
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
  needle->CompleteSewing();
  EXPECT_FALSE(gate->_arePegsComplete);
  first.StickToTarget(spot);
  EXPECT_FALSE(gate->_arePegsComplete);
  second.StickToTarget(spot);
  EXPECT_TRUE(gate->_arePegsComplete);
  EXPECT_EQ(met, 1);

  gate->_arePegsComplete = false;
  gate->clothesPegs.emplace_back();  // a listed peg that is not set
  gate->CheckPegsCompletion();
  EXPECT_FALSE(gate->_arePegsComplete);
}

TEST_F(MokriFinal25Test, ASecondGateRemovesItselfAndTheFirstStays) {
  Begin();
  GameObject* other = GameObject::Create("OtherManager");
  auto* second = other->AddComponent<MokriFinal25>();
  test.Step();
  EXPECT_EQ(MokriFinal25::Instance(), gate);
  EXPECT_TRUE(gate->enabled());
  EXPECT_EQ(other->GetComponent<MokriFinal25>(), nullptr);
  EXPECT_NE(Find("OtherManager"), nullptr);
  (void)second;
}

TEST_F(MokriFinal25Test, TheWinWithoutAKeeperSaysSoAndNothingBreaks) {
  needle->CompleteSewing();
  Begin();
  test.StepSeconds(2.1);
  EXPECT_TRUE(test.Logged("MokriFinal25: no GameStateChecker (start from the loading scene), so no win panel"));
  EXPECT_EQ(met, 1);
}

}  // namespace
}  // namespace game::testing
