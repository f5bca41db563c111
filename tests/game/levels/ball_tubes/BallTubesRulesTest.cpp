// The ball sort tubes' move rules and win rule, each as a table of layouts played with real taps
// on the real scene.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/game/levels/ball_tubes/BallTubesFixture.h"

namespace game::testing {
namespace {

using ::testing::ElementsAreArray;

// One row of the move table. The layout may stop early, but the expected contents must list all
// six tubes, because Layout returns an entry for each and the sizes have to match. A lifted ball
// belongs to no tube, so it shows up only in its own field.
struct MoveCase {
  const char* what;
  std::vector<std::string> layout;
  std::vector<int> taps;
  std::vector<std::string> after;
  std::string lifted;  // the ball over a mouth afterwards, "" for none
  int lifts, returns, drops;  // sounds 23, 4, 14
};

// Each row starts from a fresh layout and lets every tap settle before the next. Take {"P",
// "BBBP"} with taps 0 and 1: the first tap lifts P. The second finds tube 1 full, so P goes back
// to tube 0 and the top of tube 1 is lifted instead, leaving "BBB". That makes two lifts, one
// return and no drop.
TEST_F(BallTubesTest, EachTapMovesBallsByTheRules) {
  const std::vector<MoveCase> cases = {
      {"a tap lifts the top ball", {"PB"}, {0}, {"P", "", "", "", "", ""}, "B", 1, 0, 0},
      {"an empty tube takes any ball", {"PB"}, {0, 1}, {"P", "B", "", "", "", ""}, "", 1, 0, 1},
      {"a matching top takes the ball", {"PB", "YB"}, {0, 1}, {"P", "YBB", "", "", "", ""}, "", 1, 0, 1},
      {"a full tube refuses a fifth ball even with a matching top, and its top is lifted",
       {"P", "BBBP"}, {0, 1}, {"P", "BBB", "", "", "", ""}, "P", 2, 1, 0},
      {"another colour on top refuses, and that tube's top is lifted",
       {"PB", "GY"}, {0, 1}, {"PB", "G", "", "", "", ""}, "Y", 2, 1, 0},
      {"the ball's own tube takes it back", {"PB"}, {0, 0}, {"PB", "", "", "", "", ""}, "", 1, 1, 0},
      {"a ball dropped into a tube of three rests on top", {"P", "PPP"}, {0, 1}, {"", "PPPP", "", "", "", ""}, "", 1, 0, 1},
      {"an empty tube with nothing lifted does nothing", {"PB"}, {2}, {"PB", "", "", "", "", ""}, "", 0, 0, 0},
      {"one ball travels on, comes back, and another is lifted", {"P", "", "B"}, {0, 1, 1, 2}, {"", "P", "", "", "", ""}, "B", 3, 1, 1},
  };
  for (const MoveCase& move : cases) {
    SCOPED_TRACE(move.what);
    Arrange(move.layout);
    test.ClearLog();
    // The counts are read before the taps and compared as differences, so sounds from earlier
    // rows, and from putting their lifted ball back, stay out of this one.
    const int lifts = Played(Lv33_GameManager::kLiftSound), returns = Played(Lv33_GameManager::kReturnSound),
              drops = Played(Lv33_GameManager::kDropSound);
    for (int tube : move.taps) TapTube(tube);
    EXPECT_THAT(Layout(), ElementsAreArray(move.after));
    EXPECT_EQ(Lifted(), move.lifted);
    EXPECT_EQ(Played(Lv33_GameManager::kLiftSound) - lifts, move.lifts);
    EXPECT_EQ(Played(Lv33_GameManager::kReturnSound) - returns, move.returns);
    EXPECT_EQ(Played(Lv33_GameManager::kDropSound) - drops, move.drops);
    EXPECT_FALSE(manager->isBallMoving);
    // The lifted ball goes back, so the next case starts with nothing lifted.
    if (const Tube* from = manager->selectedTube.Get()) Tap(from->transform().position(), kMoveFrames);
  }
}

TEST_F(BallTubesTest, TheLiftedBallHoversOverItsTubesMouthAndLandsOnItsRestingPlace) {
  Arrange({"PB", "P"});
  // The ball is kept by reference before the tap, since once lifted it is no longer the top ball
  // of its tube.
  Ball& blue = *TubeAt(0).TopBall();
  TapTube(0);
  EXPECT_EQ(blue.transform().position(), TubeAt(0).MouthPosition());
  TapTube(2);
  // Tube 2 starts empty, so the ball must land at place 0 exactly, and it must also have become a
  // child of that tube.
  EXPECT_EQ(blue.transform().position(), TubeAt(2).BallPosition(0));
  EXPECT_EQ(blue.transform().parent(), &TubeAt(2).transform());
}

// The settle argument decides when the next tap comes: 0 or 1 frames put it inside the running
// move, kMoveFrames after it. Had the early tap on tube 1 counted, B would have dropped there
// instead of staying lifted.
TEST_F(BallTubesTest, TapsDuringAMoveWhilePausedOrOnNoTubeDoNothing) {
  Arrange({"PB", "", "Y"});
  TapTube(0, 0);
  TapTube(1, 0);  // 2 frames into the 0.2 s lift
  test.StepFrames(kMoveFrames);
  EXPECT_EQ(Lifted(), "B");
  EXPECT_THAT(Layout(), ElementsAreArray({"P", "", "Y", "", "", ""}));

  TapTube(1, 1);  // the 0.45 s drop starts
  TapTube(2, kMoveFrames);
  EXPECT_THAT(Layout(), ElementsAreArray({"P", "B", "Y", "", "", ""})) << "the tap during the drop lifted nothing";
  EXPECT_EQ(Lifted(), "");

  keeper->isPause = true;
  TapTube(2);
  EXPECT_EQ(Lifted(), "") << "paused";
  keeper->isPause = false;
  Tap(engine::Vector3(0, 7, 0), kMoveFrames);
  Tap(TubeAt(2).transform().position() + engine::Vector3(0, -4.5f, 0), kMoveFrames);
  EXPECT_EQ(Lifted(), "") << "above and below the tubes";
  EXPECT_THAT(test.Errors(), ::testing::IsEmpty());
}

// One row of the win table; the taps end with the move whose effect on the win is tested.
struct WinCase {
  const char* what;
  std::vector<std::string> layout;
  std::vector<int> taps;
  bool wins;
};

// Apart from the last row, each layout is one drop short of its final position: with "YYY" and
// "Y", taps 3 and 2 complete the third full tube. The last row already has two full tubes, yet
// lifting a ball and returning it must not win.
TEST_F(BallTubesTest, WonWhenEveryFilledTubeHoldsFourOfOneColourAndAtLeastTwoAreFilled) {
  const std::vector<WinCase> cases = {
      {"three full tubes and three empty ones", {"PPPP", "BBBB", "YYY", "Y"}, {3, 2}, true},
      {"four full tubes and two empty ones", {"PPPP", "BBBB", "YYYY", "GGG", "G"}, {4, 3}, true},
      {"two full tubes", {"PPPP", "BBB", "B"}, {2, 1}, true},
      {"one full tube is not enough", {"PPP", "P"}, {1, 0}, false},
      {"a tube of one ball blocks the win", {"PPPP", "BBB", "B", "Y"}, {2, 1}, false},
      {"a tube of three balls blocks the win", {"PPPP", "BBB", "B", "YYY"}, {2, 1}, false},
      {"a full tube of mixed colours blocks the win", {"PPPP", "BBB", "YYGY", "B"}, {3, 1}, false},
      {"putting a ball back does not test the win", {"PPPP", "BBBB"}, {0, 0}, false},
  };
  for (const WinCase& win : cases) {
    SCOPED_TRACE(win.what);
    Arrange(win.layout);
    for (int tube : win.taps) TapTube(tube);
    EXPECT_EQ(keeper->timeStop, win.wins) << "timeStop comes with the win";
    EXPECT_EQ(manager->IsInvoking("Win"), win.wins);
    // The win is only scheduled at this point. Left pending, Win could fire during a later row,
    // and a timeStop still true would fail the next row that expects no win.
    manager->CancelInvoke("Win");
    keeper->timeStop = false;
  }
}

}  // namespace
}  // namespace game::testing
