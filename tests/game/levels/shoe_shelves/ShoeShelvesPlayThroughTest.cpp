// The shoe shelves level "Lv21" on its real scene, played with real drags: each shelf filled with
// its pair, its doors closing and the next shelf opening, then one saved win 2 s after the last
// shelf's contents switch off; a wrong pair, a shoe taken out again, drops on nothing and a door
// list too short for a shelf.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Objects.h"
#include "game/levels/shoe_shelves/LayerManager.h"
#include "game/levels/shoe_shelves/ShoeDrag.h"
#include "tests/game/levels/LevelPlayFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;
using ::testing::IsEmpty;

constexpr int kPopFrames = 30;  // the 0.35 s pop into a slot, or the 0.3 s slide home

class ShoeShelvesTest : public LevelPlayTest {
 protected:
  void SetUp() override {
    OpenLevel("Lv21", "Lv25");
    manager = LayerManager::Instance();
    ASSERT_NE(manager, nullptr);
    test.StepSeconds(1.0);  // shelf 0's doors slide open
    for (ShoeDrag* shoe : engine::FindObjectsOfType<ShoeDrag>(true)) shoes[shoe->name()] = shoe;
  }

  // Shoes change parents as they go into slots: found by name.
  ShoeDrag& Shoe(const std::string& name) const { return *shoes.at(name); }
  engine::GameObject& SlotObject(int shelf, int slot) const {
    return manager->layers.at(static_cast<size_t>(shelf))->transform().GetChild(slot)->gameObject();
  }
  static Vector3 SlotPlace(int shelf, int slot) {
    return At("Cabinet/Shelf" + std::to_string(shelf)) + Vector3(slot == 0 ? -2.2f : 2.2f, 0.0f, 0.0f);
  }
  void Drag(const std::string& shoe, Vector3 to, int settle = kPopFrames) {
    Press(Shoe(shoe).transform().position());
    Glide(to);
    Release();
    test.StepFrames(settle);
  }
  // The pair numbers in the open shelf's slots, -1 for a free one.
  std::vector<int> OpenShelf() const {
    std::vector<int> pairs;
    for (const auto& slot : manager->currentLayerSlots) pairs.push_back(slot->currentShoe ? slot->currentShoe->pairID : -1);
    return pairs;
  }

  LayerManager* manager = nullptr;
  std::map<std::string, ShoeDrag*> shoes;
};

TEST_F(ShoeShelvesTest, EachShelfFilledWithItsPairOpensTheNextThenOneSavedWin) {
  EXPECT_EQ(Played(LayerManager::kDoorSound), 1) << "shelf 0 opens at the start";
  EXPECT_NEAR(At("Cabinet/Doors/Door0Left").x, -7.25f, 1e-3);
  EXPECT_FALSE(SlotObject(1, 0).activeSelf()) << "closed shelves are empty";

  const std::vector<std::vector<std::string>> pairs = {
      {"ShoeRed0", "ShoeRed1"}, {"ShoeBlue0", "ShoeBlue1"}, {"ShoeGreen0", "ShoeGreen1"}};
  for (int shelf = 0; shelf < 3; ++shelf) {
    EXPECT_EQ(manager->currentLayerIndex, shelf);
    Drag(pairs[shelf][0], SlotPlace(shelf, 0));
    EXPECT_EQ(OpenShelf(), (std::vector<int>{shelf, -1}));
    Drag(pairs[shelf][1], SlotPlace(shelf, 1), 0);
    const float shelfY = At("Cabinet/Shelf" + std::to_string(shelf)).y;
    EXPECT_LT(Shoe(pairs[shelf][1]).transform().position().y, shelfY - 1.0f) << "pops up from 1.5 below its slot";
    test.StepSeconds(0.4);
    EXPECT_NEAR(Shoe(pairs[shelf][1]).transform().position().y, shelfY, 1e-3) << "0.6 above its slot";
    test.StepSeconds(0.8);
    EXPECT_FALSE(SlotObject(shelf, 0).activeSelf()) << "contents off 1 s after the close";
  }
  EXPECT_EQ(Played(ShoeDrag::kInsertSound), 6);
  EXPECT_EQ(Played(LayerManager::kDoorSound), 6) << "open, then close and open for shelves 0 and 1, close for shelf 2";
  EXPECT_TRUE(keeper->timeStop);
  EXPECT_EQ(Played(kWinSound), 0);
  test.StepSeconds(1.0);
  ExpectOneSavedWin("Lv21", "Lv25");
  EXPECT_THAT(test.Errors(), IsEmpty());
}

TEST_F(ShoeShelvesTest, AWrongPairFillsASlotUntilItIsTakenOutOntoTheFloor) {
  Drag("ShoeBlue0", SlotPlace(0, 0));
  Drag("ShoeRed0", SlotPlace(0, 1));
  EXPECT_EQ(OpenShelf(), (std::vector<int>{1, 0}));
  test.StepSeconds(1.0);
  EXPECT_EQ(manager->currentLayerIndex, 0) << "a wrong pair keeps the shelf open";

  Drag("ShoeBlue0", Vector3(-3.0f, -5.0f, 0.0f));
  EXPECT_EQ(Played(ShoeDrag::kGroundSound), 1);
  EXPECT_EQ(OpenShelf(), (std::vector<int>{-1, 0})) << "taken out onto the floor, it frees its slot";
  EXPECT_NEAR(Shoe("ShoeBlue0").transform().position().y, -5.0f, 1e-3) << "it stays where it was let go";
  test.StepSeconds(1.0);
  EXPECT_NEAR(Shoe("ShoeBlue0").transform().position().y, -5.0f, 1e-3) << "weightless once picked up";

  Drag("ShoeRed1", SlotPlace(0, 0));
  test.StepSeconds(0.2);
  EXPECT_EQ(manager->currentLayerIndex, 1);
}

TEST_F(ShoeShelvesTest, DropsOnNothingOrOnATakenSlotGoHomeSilently) {
  const Vector3 home = Shoe("ShoeRed0").transform().position();
  Drag("ShoeRed0", SlotPlace(1, 0));  // the closed shelf below
  EXPECT_EQ(Shoe("ShoeRed0").transform().position(), home);
  Drag("ShoeRed0", SlotPlace(0, 0));
  const Vector3 inSlot = Shoe("ShoeRed0").transform().position();
  // Dropped back on its own slot, which still holds it, over no floor: home into the same slot.
  Drag("ShoeRed0", SlotPlace(0, 0) + Vector3(0.5f, 0.3f, 0.0f));
  EXPECT_EQ(Shoe("ShoeRed0").transform().position(), inSlot);
  EXPECT_EQ(OpenShelf(), (std::vector<int>{0, -1}));
  // Another shoe dropped on the taken slot goes home too.
  const Vector3 blueHome = Shoe("ShoeBlue0").transform().position();
  Drag("ShoeBlue0", SlotPlace(0, 0));
  EXPECT_EQ(Shoe("ShoeBlue0").transform().position(), blueHome);
  EXPECT_EQ(Played(ShoeDrag::kInsertSound), 1);
  EXPECT_EQ(Played(ShoeDrag::kGroundSound), 0);
}

TEST_F(ShoeShelvesTest, AShelfWithoutItsTwoDoorsIsLoggedAndTheLevelGoesOn) {
  manager->door.resize(5);  // shelf 2 loses its right door
  Drag("ShoeRed0", SlotPlace(0, 0));
  Drag("ShoeRed1", SlotPlace(0, 1));
  test.StepSeconds(1.2);
  Drag("ShoeBlue0", SlotPlace(1, 0));
  Drag("ShoeBlue1", SlotPlace(1, 1));
  test.StepSeconds(1.2);
  EXPECT_EQ(manager->currentLayerIndex, 2);
  EXPECT_THAT(test.Errors(), ::testing::ElementsAre(::testing::HasSubstr("shelf 2 has no left and right door")));
  Drag("ShoeGreen0", SlotPlace(2, 0));
  Drag("ShoeGreen1", SlotPlace(2, 1));
  test.StepSeconds(3.2);
  ExpectOneSavedWin("Lv21", "Lv25");
}

TEST(ShoeShelfRule, AShelfIsCompleteWhenEverySlotHoldsItsPair) {
  struct Case {
    std::vector<std::optional<int>> slots;
    int shelf;
    bool complete;
  };
  const std::vector<Case> cases = {
      {{0, 0}, 0, true},          {{1, 1}, 1, true},  {{0, std::nullopt}, 0, false}, {{0, 1}, 0, false},
      {{1, 1}, 0, false},         {{2, 2, 2}, 2, true}, {{std::nullopt, std::nullopt}, 0, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsShelfComplete(c.slots, c.shelf), c.complete) << c.shelf;
}

}  // namespace
}  // namespace game::testing
