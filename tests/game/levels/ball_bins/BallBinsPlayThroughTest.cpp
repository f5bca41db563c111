// The whole balls-into-bins level on its real scene, from the loading scene to the saved win:
// every ball carried into its bin with a finger, each bin closing 0.5 s after its fourth ball,
// then exactly one GameWin 2 s after the last. (LevelWinScriptTest runs the committed winning
// script as the program.)
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/game/levels/ball_bins/BallBinsFixture.h"

namespace game::testing {
namespace {

using ::testing::IsEmpty;

bool Closed(const CheckBall& bin) { return bin.isDone && bin.colliderCover->enabled() && bin.tickCorrectDone->activeSelf(); }

TEST_F(BallBinsTest, EveryBallCarriedIntoItsBinThenOneSavedWin) {
  for (const char* kind : {"Football", "Basketball", "TennisBall"}) {
    CheckBall& bin = BinFor(kind);
    const int closedSounds = Played(kClosedSound);
    std::vector<engine::GameObject*> balls = BallsTagged(kind);
    ASSERT_EQ(balls.size(), 4u) << kind;
    for (size_t i = 0; i + 1 < balls.size(); ++i) PutInItsBin(*balls[i]);
    EXPECT_FALSE(bin.isDone) << kind << " with three balls";
    PutInItsBin(*balls.back());
    EXPECT_EQ(bin.ballsInZone.size(), 4u) << kind;
    EXPECT_FALSE(bin.isDone) << kind << " waits half a second";
    test.StepSeconds(CheckBall::kHoldSeconds);
    EXPECT_TRUE(Closed(bin)) << kind << " closes 0.5 s after its fourth ball";
    EXPECT_EQ(Played(kClosedSound) - closedSounds, 1) << kind;
  }
  EXPECT_GE(Played(kEntrySound), 12) << "every entry sounds";
  EXPECT_TRUE(level->isWin);
  EXPECT_TRUE(keeper->timeStop);

  // The balls take no more input: a drag of a ball leaves it where it lies.
  engine::GameObject& ball = *BallsTagged("Football").front();
  const engine::Vector3 resting = Where(ball);
  Press(resting);
  Glide(resting + engine::Vector3(0, 3, 0), 12);
  Release();
  EXPECT_NEAR(Where(ball).y, resting.y, 0.05f);

  test.StepSeconds(2.0);
  ExpectOneSavedWin("Lv30", "Lv31");
  EXPECT_TRUE(test.Logged("You Win!"));
  for (const engine::Ref<CheckBall>& bin : level->bins) EXPECT_TRUE(Closed(*bin)) << bin->name();
  EXPECT_THAT(test.Errors(), IsEmpty());
}

}  // namespace
}  // namespace game::testing
