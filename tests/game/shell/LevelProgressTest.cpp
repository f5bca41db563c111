// Saving a won level: the star rule (best stars, the gain into the pending pool), the unlock of
// the next catalogue level or of the next level by name, and the star pool and total.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/shell/GameStateChecker.h"
#include "game/shell/LevelButtonManager.h"
#include "game/shell/LevelManager.h"
#include "game/shell/StarManager.h"
#include "tests/support/TestRuntime.h"
#include "engine/storage/PrefsStore.h"

namespace game::testing {
namespace {

using engine::testing::TestRuntime;

// Shared fixture of the three suites and the plain tests below. GoogleTest builds a new fixture
// for each test, so every case starts with its own runtime, store and three-level catalogue. The
// save calls under test are static and take no catalogue, so the keeper created here is what puts
// one in place.
class LevelProgressTest : public ::testing::Test {
 protected:
  LevelProgressTest() {
    auto catalogue = std::make_shared<LevelDatabase>();
    for (const char* name : {"Lv1", "Lv2", "Lv3"}) catalogue->levels.push_back(LevelData{name, nullptr, false, nullptr});
    engine::GameObject* object = engine::GameObject::Create("Keeper");
    object->SetActive(false);
    // The object is inactive while the field is set, so the keeper already holds its catalogue
    // when SetActive(true) brings it to life.
    object->AddComponent<GameStateChecker>()->levelDatabase = catalogue;
    object->SetActive(true);
  }
  engine::PrefsStore& prefs() { return test.runtime().prefs; }

  // Members are built before the constructor body runs, and the body needs a live runtime to
  // create the keeper in.
  TestRuntime test;
};

struct StarRuleCase {
  const char* name;
  int storedBest;  // -1: no key
  int won;
  int best;
  int newStars;  // what "_NewStars" holds after (9 = left as it was)
  int pool;
};
// GoogleTest finds this overload by argument type and prints the case name in failures instead of
// the raw bytes of the struct.
void PrintTo(const StarRuleCase& c, std::ostream* out) { *out << c.name; }

class StarRuleTest : public LevelProgressTest, public ::testing::WithParamInterface<StarRuleCase> {};

TEST_P(StarRuleTest, SaveLevelProgress) {
  const StarRuleCase& c = GetParam();
  // A negative value leaves the key absent, which is the state of a level that was never won.
  if (c.storedBest >= 0) prefs().SetInt("Lv2_Stars", c.storedBest);
  // No case wins more than three stars, so a 9 read back afterwards shows that the save did not
  // record a gain.
  prefs().SetInt("Lv2_NewStars", 9);
  LevelButtonManager::SaveLevelProgress("Lv2", c.won);
  EXPECT_EQ(prefs().GetInt("Lv2_Stars"), c.best);
  EXPECT_EQ(prefs().GetInt("Lv2_NewStars"), c.newStars);
  EXPECT_EQ(StarManager::GetPendingStars(), c.pool);
  EXPECT_EQ(prefs().GetInt("Lv3_Unlocked"), 1) << "the unlock is written whatever the stars";
}

// The gain is the won stars minus the stored best, and both the new-stars key and the pool take it
// when it is positive. With 2 stored and 3 won the best becomes 3 and the gain 1; with 3 stored
// and 2 won the best stays 3, the pool stays 0 and the 9 survives.
INSTANTIATE_TEST_SUITE_P(Wins, StarRuleTest,
                         ::testing::Values(StarRuleCase{"FirstWinWithThree", -1, 3, 3, 3, 3},
                                           StarRuleCase{"FirstWinAfterAPaidHint", -1, 2, 2, 2, 2},
                                           StarRuleCase{"ThreeAgain", 3, 3, 3, 9, 0},
                                           StarRuleCase{"TwoAfterThreeKeepsThree", 3, 2, 3, 9, 0},
                                           StarRuleCase{"ThreeAfterTwoGainsOne", 2, 3, 3, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct UnlockCase {
  const char* name;
  const char* level;
  bool unlocks;
};
void PrintTo(const UnlockCase& c, std::ostream* out) { *out << c.name; }

class CatalogueUnlockTest : public LevelProgressTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(CatalogueUnlockTest, SaveLevelProgress) {
  const UnlockCase& c = GetParam();
  // The seed tells a rewrite from no write: winning Lv1 must replace it with Lv2, while the other
  // two cases must leave it as it is.
  prefs().SetString("JustUnlockedLevel", "Lv1");
  LevelButtonManager::SaveLevelProgress(c.level, 3);
  EXPECT_EQ(prefs().GetInt(std::string(c.level) + "_Stars"), 3) << "stars are saved under any name";
  if (c.unlocks) {
    // A win that opens a next level marks the won level as unlocked too, not just the one after
    // it.
    EXPECT_EQ(prefs().GetInt("Lv1_Unlocked"), 1);
    EXPECT_EQ(prefs().GetInt("Lv2_Unlocked"), 1);
    EXPECT_EQ(prefs().GetString("JustUnlockedLevel"), "Lv2");
  } else {
    EXPECT_EQ(prefs().GetString("JustUnlockedLevel"), "Lv1");
    // Lv4 is in the list because a save that counted up from the name Lv3 would create it; this
    // save has to go by the catalogue.
    for (const char* key : {"Lv1_Unlocked", "Lv2_Unlocked", "Lv3_Unlocked", "Lv4_Unlocked", "Bonus_Unlocked"}) {
      EXPECT_FALSE(prefs().HasKey(key)) << key;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, CatalogueUnlockTest,
                         ::testing::Values(UnlockCase{"TheFirstLevelOpensTheSecond", "Lv1", true},
                                           UnlockCase{"TheLastLevelOpensNothing", "Lv3", false},
                                           UnlockCase{"ALevelOutsideTheCatalogueOpensNothing", "Bonus", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ByNameCase {
  const char* name;
  const char* level;
  const char* unlockedAfter;  // null: nothing unlocked
};
void PrintTo(const ByNameCase& c, std::ostream* out) { *out << c.name; }

class LevelManagerUnlockTest : public LevelProgressTest, public ::testing::WithParamInterface<ByNameCase> {};

TEST_P(LevelManagerUnlockTest, SaveLevelProgress) {
  const ByNameCase& c = GetParam();
  // This save works from the number at the end of the name and not from the catalogue: Lv12
  // unlocks Lv13 although the fixture's catalogue ends at Lv3.
  LevelManager::SaveLevelProgress(c.level, 3);
  EXPECT_EQ(prefs().GetInt(std::string(c.level) + "_Stars"), 3);
  // Checked for the refused names as well: a name that gives no next level still keeps its stars
  // and its gain.
  EXPECT_EQ(StarManager::GetPendingStars(), 3);
  if (c.unlockedAfter) {
    EXPECT_EQ(prefs().GetInt(std::string(c.level) + "_Unlocked"), 1);
    EXPECT_EQ(prefs().GetInt(std::string(c.unlockedAfter) + "_Unlocked"), 1);
    EXPECT_EQ(prefs().GetString("JustUnlockedLevel"), c.unlockedAfter);
  } else {
    EXPECT_FALSE(prefs().HasKey("JustUnlockedLevel"));
    // A refused name is reported by exactly one error and leaves the newest-level key unwritten.
    EXPECT_EQ(test.Errors().size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(Names, LevelManagerUnlockTest,
                         ::testing::Values(ByNameCase{"TheNextNumberIsUnlocked", "Lv12", "Lv13"},
                                           ByNameCase{"PastTheCatalogueToo", "Lv3", "Lv4"},
                                           ByNameCase{"ANameWithoutANumberIsRefused", "Home", nullptr},
                                           ByNameCase{"ANumberWithATailIsRefused", "Lv2b", nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelProgressTest, TwoNewLevelsFillThePoolAndTheMenuConfirmsItIntoTheTotal) {
  prefs().SetInt("TotalStars", 10);
  LevelButtonManager::SaveLevelProgress("Lv1", 3);
  LevelButtonManager::SaveLevelProgress("Lv2", 3);
  // The gains of separate levels add up, 3 + 3 = 6, and wait in the pool until they are confirmed.
  // Confirming moves them into the total, 10 + 6 = 16, and leaves the pool at 0.
  EXPECT_EQ(prefs().GetInt("PendingStars"), 6);
  StarManager::ConfirmStars();
  EXPECT_EQ(StarManager::GetTotalStars(), 16);
  EXPECT_EQ(StarManager::GetPendingStars(), 0);
}

TEST_F(LevelProgressTest, StarsPendingFromAnEarlierRunAreAddedTo) {
  prefs().SetInt("PendingStars", 4);  // left by the last run, not yet confirmed
  // The sum has to start from the stored 4; a pool counted from zero in memory would give 3
  // instead of 7.
  StarManager::AddStars(3);
  EXPECT_EQ(StarManager::GetPendingStars(), 7);
}

TEST_F(LevelProgressTest, ResetAllStarsEmptiesTotalAndPoolForGood) {
  prefs().SetInt("TotalStars", 12);
  StarManager::AddStars(5);
  StarManager::ResetAllStars();
  EXPECT_EQ(StarManager::GetTotalStars(), 0);
  EXPECT_EQ(StarManager::GetPendingStars(), 0);
  // Adding again after the reset exposes a pool that was cleared in one place but remembered in
  // another: a leftover 5 would make this 7.
  StarManager::AddStars(2);
  EXPECT_EQ(StarManager::GetPendingStars(), 2) << "nothing of the old pool comes back";
}

}  // namespace
}  // namespace game::testing
