// How a bin counts what falls in and when it closes, how a ball follows and leaves the finger,
// and flicks at full finger speed: into a bin, and in every direction without leaving the world.
#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/game/levels/ball_bins/BallBinsFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// What enters or leaves a bin's trigger: a ball of the bin's own kind (0..3) or of another (4).
struct BinEvent {
  double at;  // seconds after the first event
  bool enters;
  int ball;
};

struct BinCase {
  const char* what;
  std::vector<BinEvent> events;
  double closedFrom;  // seconds after the first event; < 0: never closes
  int entrySounds;
};

TEST_F(BallBinsTest, ABinClosesHalfASecondAfterItHoldsExactlyItsFourBalls) {
  const std::vector<BinCase> cases = {
      {"four of its kind", {{0, true, 0}, {0.1, true, 1}, {0.2, true, 2}, {0.3, true, 3}}, 0.8, 4},
      {"one bounces out while pending",
       {{0, true, 0}, {0, true, 1}, {0, true, 2}, {0, true, 3}, {0.3, false, 2}}, -1, 4},
      {"one bounces out and back: the half second starts again",
       {{0, true, 0}, {0, true, 1}, {0, true, 2}, {0, true, 3}, {0.3, false, 2}, {0.7, true, 2}}, 1.2, 5},
      {"a fifth object keeps it open until it leaves",
       {{0, true, 0}, {0, true, 1}, {0, true, 2}, {0, true, 4}, {0.1, true, 3}, {0.9, false, 4}}, 1.4, 5},
      {"three of its kind and one other", {{0, true, 0}, {0, true, 1}, {0, true, 2}, {0, true, 4}}, -1, 4},
      {"the same ball entering twice counts once", {{0, true, 0}, {0, true, 1}, {0, true, 2}, {0.1, true, 2}}, -1, 3},
  };
  CheckBall& bin = BinFor("Football");
  std::vector<engine::Collider2D*> balls;
  for (engine::GameObject* ball : BallsTagged("Football")) balls.push_back(ball->GetComponent<engine::Collider2D>());
  balls.push_back(BallsTagged("TennisBall").front()->GetComponent<engine::Collider2D>());

  for (const BinCase& binCase : cases) {
    SCOPED_TRACE(binCase.what);
    bin.ballsInZone.clear();
    bin.isDone = false;
    bin.CancelInvoke();
    const int entrySounds = Played(kEntrySound);
    double now = 0.0;
    const auto stepTo = [&](double seconds) {
      while (now + 1e-6 < seconds) {
        test.Step();
        now += engine::testing::TestRuntime::kFrame;
        if (binCase.closedFrom < 0 || now + 0.02 < binCase.closedFrom) {
          ASSERT_FALSE(bin.isDone) << "at " << now << " s: not yet done, also while pending";
        }
      }
    };
    for (const BinEvent& event : binCase.events) {
      stepTo(event.at);
      engine::Collider2D& ball = *balls.at(static_cast<size_t>(event.ball));
      if (event.enters) {
        bin.OnTriggerEnter2D(ball);
      } else {
        bin.OnTriggerExit2D(ball);
      }
    }
    stepTo(binCase.closedFrom < 0 ? 2.0 : binCase.closedFrom + 0.05);
    EXPECT_EQ(bin.isDone, binCase.closedFrom >= 0);
    EXPECT_EQ(bin.colliderCover->enabled(), bin.isDone) << "the lid";
    EXPECT_EQ(Played(kEntrySound) - entrySounds, binCase.entrySounds);
    bin.colliderCover->SetEnabled(false);
    bin.tickCorrectDone->SetActive(false);
  }
}

TEST_F(BallBinsTest, AHeldBallFollowsTheFingerAtMostHalfAUnitAFrameAndIsThrownAtSevenTenthsOfItsSpeed) {
  engine::GameObject& ball = *BallsTagged("Basketball").front();
  engine::Rigidbody2D& body = *ball.GetComponent<engine::Rigidbody2D>();
  TakeOffItsShelf(ball, {Vector3(0, 0.5f, 0)});  // at rest in the middle
  test.StepFrames(1);
  Press(Where(ball));
  const Vector3 before = Where(ball);
  MoveTo(before + Vector3(0, -6, 0));  // far below: pulled, not jumped
  test.StepFrames(3);
  const float travelled = before.y - Where(ball).y;
  EXPECT_GT(travelled, 0.5f);
  EXPECT_LE(travelled, 4 * 0.5f + 0.05f) << "four frames, half a unit each at most";

  // Let go while the finger still pulls it down fast.
  Release();
  EXPECT_NEAR(body.velocity().y, -MoveBall::kThrowFactor * 0.5f * 60.0f, 1.0f);
  test.StepSeconds(2.0);

  // Let go with the finger at rest: it just drops.
  Press(Where(ball));
  Glide(Where(ball) + Vector3(0, 2, 0), 10);
  test.StepFrames(5);
  Release();
  EXPECT_NEAR(body.velocity().magnitude(), 0.0f, 0.5f);
  EXPECT_TRUE(InsideTheWorld(ball));
}

// A release while the level is paused is not lost: the drag ends there, without a throw, and
// after the pause the ball lies where it fell instead of following a finger that is gone.
TEST_F(BallBinsTest, LettingGoDuringThePauseDropsTheBall) {
  engine::GameObject& ball = *BallsTagged("Basketball").front();
  MoveBall& mover = *ball.GetComponent<MoveBall>();
  TakeOffItsShelf(ball, {});
  Press(Where(ball));
  Glide(Where(ball) + Vector3(0, -3, 0), 4);  // moving fast when the pause comes
  keeper->isPause = true;
  Release();
  EXPECT_FALSE(mover.isDragging);
  EXPECT_NEAR(ball.GetComponent<engine::Rigidbody2D>()->velocity().magnitude(), 0.0f, 0.5f) << "no throw";
  test.StepFrames(10);
  keeper->isPause = false;
  test.StepSeconds(3.0);
  EXPECT_FALSE(mover.isDragging);
  EXPECT_TRUE(InsideTheWorld(ball));
  EXPECT_LT(ball.GetComponent<engine::Rigidbody2D>()->velocity().magnitude(), 0.5f) << "at rest, not pulled along";
}

TEST_F(BallBinsTest, AFlickAtFullFingerSpeedLandsInTheBinItIsAimedAt) {
  engine::GameObject& ball = *BallsTagged("Football").front();
  CheckBall& bin = BinFor("Football");
  const Vector3 over = bin.transform().position();
  TakeOffItsShelf(ball, {Vector3(0, -2.5f, 0), Vector3(over.x, -2.5f, 0)});
  Flick(ball, Vector3(0, -3, 0));
  const float throwSpeed = -ball.GetComponent<engine::Rigidbody2D>()->velocity().y;
  EXPECT_GT(throwSpeed, 18.0f) << "thrown at the top speed";
  test.StepSeconds(1.5);
  EXPECT_EQ(bin.ballsInZone.size(), 1u);
  EXPECT_NEAR(Where(ball).x, over.x, 1.2f);
  EXPECT_GT(Where(ball).y, kFloor) << "stopped by the bin's bottom";
}

TEST_F(BallBinsTest, AFlickAtFullFingerSpeedInAnyDirectionNeverLeavesTheWorld) {
  engine::GameObject& ball = *BallsTagged("TennisBall").front();
  TakeOffItsShelf(ball, {Vector3(0, -1.5f, 0)});
  for (int direction = 0; direction < 8; ++direction) {
    SCOPED_TRACE(direction);
    const float angle = static_cast<float>(direction) * 3.14159265f / 4.0f;
    Carry(ball, {Vector3(0, -1.5f, 0)});
    Flick(ball, Vector3(std::cos(angle), std::sin(angle), 0) * 4.0f);
    for (int frame = 0; frame < 180; ++frame) {
      test.Step();
      ASSERT_TRUE(InsideTheWorld(ball)) << "frame " << frame << " at " << Where(ball).x << ", " << Where(ball).y;
    }
  }
}

// A bin still in its half second is not done, so the level is not won while a ball can still
// be knocked out of it; once that ball is out the bin stays open, and the level with it.
TEST_F(BallBinsTest, APendingBinNeverCountsTowardTheWin) {
  const auto fill = [this](CheckBall& bin) {
    for (engine::GameObject* ball : BallsTagged(bin.ballTypeTag)) bin.OnTriggerEnter2D(*ball->GetComponent<engine::Collider2D>());
  };
  fill(BinFor("Football"));
  fill(BinFor("Basketball"));
  test.StepSeconds(0.3);
  fill(BinFor("TennisBall"));
  test.StepSeconds(0.25);  // the first two close; the third is pending
  EXPECT_TRUE(BinFor("Football").isDone);
  EXPECT_TRUE(BinFor("Basketball").isDone);
  EXPECT_FALSE(BinFor("TennisBall").isDone);
  EXPECT_FALSE(level->isWin);

  CheckBall& last = BinFor("TennisBall");
  last.OnTriggerExit2D(*BallsTagged("TennisBall").front()->GetComponent<engine::Collider2D>());
  test.StepSeconds(1.0);
  EXPECT_FALSE(last.isDone);
  EXPECT_FALSE(last.colliderCover->enabled()) << "no lid on three balls";
  EXPECT_FALSE(level->isWin);
  EXPECT_FALSE(keeper->timeStop);

  last.OnTriggerEnter2D(*BallsTagged("TennisBall").front()->GetComponent<engine::Collider2D>());
  test.StepSeconds(0.55);
  EXPECT_TRUE(last.isDone);
  EXPECT_TRUE(level->isWin);
  EXPECT_TRUE(keeper->timeStop && keeper->isPause);
}

}  // namespace
}  // namespace game::testing
