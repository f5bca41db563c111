// The key chain sorting level "Lv5" on its real scene, played with real drags: the chains taken
// off the pile from the top onto the two rows, then one saved win 2 s after the last one lands;
// a covered chain, a drop on nothing, and a last chain dropped off the slot's centre.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/key_chains/Lv53_KeyChain.h"
#include "game/levels/key_chains/Lv53_KeyChainManager.h"
#include "tests/game/levels/LevelPlayFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;
using ::testing::IsEmpty;

constexpr int kSettleFrames = 20;  // the 0.2 s slide onto a slot, and then some
const Vector3 kGrip(0.0f, -0.2f, 0.0f);  // a finger presses the chain's charm, under its ring

// The pile from the top down, each with the slot it belongs on.
const std::vector<std::pair<std::string, std::string>> kSolution = {
    {"Cat2", "Row1/Slot1"}, {"Dog3", "Row2/Slot2"}, {"Cat4", "Row1/Slot3"}, {"Dog1", "Row2/Slot0"},
    {"Cat1", "Row1/Slot0"}, {"Dog4", "Row2/Slot3"}, {"Cat5", "Row1/Slot4"}, {"Cat3", "Row1/Slot2"},
    {"Dog2", "Row2/Slot1"}};

class KeyChainsTest : public LevelPlayTest {
 protected:
  void SetUp() override {
    OpenLevel("Lv5", "Lv25");
    manager = Lv53_KeyChainManager::Instance();
    ASSERT_NE(manager, nullptr);
  }

  static Lv53_KeyChain& Chain(const std::string& name) { return Part<Lv53_KeyChain>("KeyChains/" + name); }
  // Presses `chain` at its charm, glides it so that it comes to rest at `to`, and lets go.
  void Drag(const std::string& chain, Vector3 to, int settle = kSettleFrames) {
    const Vector3 from = Chain(chain).transform().position();
    Press(from + kGrip);
    Glide(to + kGrip);
    Release();
    test.StepFrames(settle);
  }
  void DragOnto(const std::string& chain, const std::string& slot) { Drag(chain, At(slot)); }
  std::string RowKinds(const std::vector<engine::Ref<KeyType>>& row) const {
    std::string kinds;
    for (const auto& slot : row) kinds += "-CD"[static_cast<int>(slot->type)];
    return kinds;
  }

  Lv53_KeyChainManager* manager = nullptr;
};

TEST_F(KeyChainsTest, ThePileSortedFromTheTopThenOneSavedWinTwoSecondsLater) {
  for (size_t i = 0; i + 1 < kSolution.size(); ++i) DragOnto(kSolution[i].first, kSolution[i].second);
  EXPECT_EQ(RowKinds(manager->row1), "CCCCC");
  EXPECT_EQ(RowKinds(manager->row2), "D-DD");
  EXPECT_FALSE(manager->isWin);

  DragOnto(kSolution.back().first, kSolution.back().second);
  EXPECT_EQ(RowKinds(manager->row2), "DDDD");
  EXPECT_TRUE(manager->isWin);
  EXPECT_TRUE(keeper->isPause) << "chain input stops at once";
  EXPECT_EQ(Played(DragAndInteract::kPickUpSound), 9);
  EXPECT_EQ(Played(Lv53_KeyChain::kSnapSound), 9);
  EXPECT_EQ(Played(Lv53_KeyChain::kMissSound), 0);

  const Vector3 rested = Chain("Cat1").transform().position();
  Drag("Cat1", Vector3(0.0f, -5.0f, 0.0f), 0);
  EXPECT_EQ(Chain("Cat1").transform().position(), rested) << "no chain moves during the 2 s";
  EXPECT_EQ(Played(DragAndInteract::kPickUpSound), 9);
  EXPECT_EQ(Played(kWinSound), 0);
  test.StepSeconds(2.0);
  ExpectOneSavedWin("Lv5", "Lv25");
  EXPECT_THAT(test.Errors(), IsEmpty());
}

TEST_F(KeyChainsTest, ACoveredChainFollowsTheFingerButIsNeitherDroppedNorCounted) {
  // Dog3 lies over Cat3.
  Lv53_KeyChain& covered = Chain("Cat3");
  Drag("Cat3", At("Row1/Slot2"));
  EXPECT_FALSE(covered.isDraggingAllowed());
  EXPECT_EQ(Played(DragAndInteract::kPickUpSound), 1) << "the pick-up still sounds";
  EXPECT_EQ(Played(Lv53_KeyChain::kSnapSound), 0);
  EXPECT_EQ(Played(Lv53_KeyChain::kMissSound), 0);
  EXPECT_NEAR(covered.transform().position().x, At("Row1/Slot2").x, 1e-3) << "left where the finger let go";
  EXPECT_EQ(covered.GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Static);
  EXPECT_EQ(RowKinds(manager->row1), "-----");

  // Uncovered, it is picked up for real and drawn above the rest.
  DragOnto("Dog3", "Row2/Slot2");
  Drag("Cat3", At("Row1/Slot2") + Vector3(0.0f, 0.02f, 0.0f));
  EXPECT_TRUE(covered.isDraggingAllowed());
  EXPECT_EQ(RowKinds(manager->row1), "--C--");
  EXPECT_EQ(covered.GetComponent<engine::SpriteRenderer>()->sortingOrder, Lv53_KeyChain::kSlottedOrder);
  EXPECT_EQ(manager->sortOther, 12) << "two real pick-ups";
}

TEST_F(KeyChainsTest, AChainDroppedOnNothingSoundsAMissAndFallsIntoTheBasket) {
  const Vector3 startRows = At("Row1/Slot0");
  DragOnto("Cat2", "Row1/Slot0");
  EXPECT_EQ(RowKinds(manager->row1), "C----");
  // Taken off its slot and let go between the rows: the rows stay as they were read.
  Drag("Cat2", Vector3(startRows.x + 1.0f, 2.6f, 0.0f));
  EXPECT_EQ(Played(Lv53_KeyChain::kMissSound), 1);
  EXPECT_EQ(Chain("Cat2").GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Dynamic);
  EXPECT_EQ(RowKinds(manager->row1), "C----");
  test.StepSeconds(2.0);
  EXPECT_LT(Chain("Cat2").transform().position().y, -3.0f) << "fallen into the basket";
  // The next drop onto a slot re-reads the rows.
  DragOnto("Dog3", "Row2/Slot0");
  EXPECT_EQ(RowKinds(manager->row1), "-----");
  EXPECT_EQ(RowKinds(manager->row2), "D---");
}

TEST_F(KeyChainsTest, TheLastChainDroppedOffTheSlotsCentreStillWins) {
  for (size_t i = 0; i + 1 < kSolution.size(); ++i) DragOnto(kSolution[i].first, kSolution[i].second);
  // 0.9 below the centre: in reach of the drop probe, out of reach of the slot's probe until it
  // has slid onto the slot.
  Drag("Dog2", At("Row2/Slot1") + Vector3(0.0f, -0.9f, 0.0f));
  EXPECT_EQ(Played(Lv53_KeyChain::kSnapSound), 9);
  EXPECT_EQ(RowKinds(manager->row2), "DDDD");
  test.StepSeconds(2.1);
  ExpectOneSavedWin("Lv5", "Lv25");
}

}  // namespace
}  // namespace game::testing
