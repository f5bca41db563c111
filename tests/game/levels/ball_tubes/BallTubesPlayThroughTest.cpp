// The whole ball sort tubes level on its real scene, from the loading scene to the saved win:
// the shipped puzzle solved with real taps, then exactly one GameWin 2 s after the last ball
// lands. (LevelWinScriptTest runs the committed winning script as the program.)
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/game/levels/ball_tubes/BallTubesFixture.h"

namespace game::testing {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// A shortest solution of the shipped puzzle: (from, to) tube pairs.
const std::vector<std::pair<int, int>> kSolution = {{0, 4}, {1, 4}, {2, 5}, {2, 4}, {2, 1}, {0, 2},
                                                    {0, 5}, {0, 2}, {3, 5}, {3, 5}, {3, 2}, {3, 4}};

TEST_F(BallTubesTest, TheShippedPuzzleSolvedTapByTapThenOneSavedWin) {
  EXPECT_THAT(Layout(), ElementsAreArray({"PGPB", "YYYB", "PYBG", "BPGG", "", ""}));
  for (const auto& [from, to] : kSolution) {
    TapTube(from, 15);
    TapTube(to, 30);
  }
  EXPECT_THAT(Layout(), ElementsAreArray({"", "YYYY", "PPPP", "", "BBBB", "GGGG"}));
  EXPECT_EQ(Played(Lv33_GameManager::kLiftSound), 12);
  EXPECT_EQ(Played(Lv33_GameManager::kDropSound), 12);
  EXPECT_EQ(Played(Lv33_GameManager::kReturnSound), 0);
  EXPECT_TRUE(keeper->timeStop) << "set as the last ball lands";
  EXPECT_FALSE(keeper->isPause);

  TapTube(1, 0);
  EXPECT_EQ(Lifted(), "") << "no more taps once solved";
  test.StepSeconds(1.6);
  EXPECT_FALSE(keeper->isPause) << "no win before 2 s";
  test.StepSeconds(0.4);
  ExpectOneSavedWin("Lv29", "Lv30");
  test.StepSeconds(2.0);
  EXPECT_EQ(Played(kWinSound), 1);
  EXPECT_THAT(test.Errors(), IsEmpty());
}

}  // namespace
}  // namespace game::testing
