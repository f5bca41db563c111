// The rabbit pull level "Lv15" on its real scene, played with real touches: each rabbit popped
// up by a touch near its ears, with a cheer and a burst; the hint wiggle every 5 s; all up, the
// win wiggle and one saved win 2 s later. The last two rabbits touched in quick succession both
// get all the way up (the win wiggle never stops a rising rabbit); touches that do not begin near
// the ears, the pause and the time scale.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/time/TimeState.h"
#include "game/levels/rabbit_pull/Lv15_GameManagere.h"
#include "tests/game/levels/LevelPlayFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;
using ::testing::IsEmpty;

constexpr int kRabbits = 6;
constexpr int kPopFrames = 26;  // the 0.4 s pop and a little

class RabbitPullTest : public LevelPlayTest {
 protected:
  void SetUp() override {
    OpenLevel("Lv15", "Lv21");
    manager = Lv15_GameManagere::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(static_cast<int>(manager->allTiles.size()), kRabbits);
  }

  Lv15_RabbitPull& Rabbit(int n) const { return *manager->allTiles.at(static_cast<size_t>(n - 1)); }
  Vector3 Ears(int n) const { return Rabbit(n).earPoint->position(); }
  int Cheers() const {
    int cheers = 0;
    for (int sound : Lv15_RabbitPull::CheerSounds()) cheers += Played(sound);
    return cheers;
  }
  // How many rabbits are turned off their rest angle (wiggling) now.
  int Wiggling() const {
    int wiggling = 0;
    for (int n = 1; n <= kRabbits; ++n) {
      const float z = Rabbit(n).transform().eulerAngles().z;
      if (z > 0.01f && z < 359.99f) ++wiggling;
    }
    return wiggling;
  }

  Lv15_GameManagere* manager = nullptr;
};

TEST_F(RabbitPullTest, EveryRabbitTouchedPopsUpThenTheWinWiggleAndOneSavedWin) {
  for (int n = 1; n <= kRabbits; ++n) {
    const Vector3 start = Rabbit(n).transform().position();
    EXPECT_LT(Rabbit(n).sprite->color.a, 1.0f);
    Tap(Ears(n) + Vector3(0.5f, -0.5f, 0.0f));
    EXPECT_TRUE(Rabbit(n).isDone) << "rabbit " << n << " is done at the touch";
    test.StepFrames(kPopFrames);
    EXPECT_EQ(Rabbit(n).transform().position(), start + Vector3(0.0f, 1.3f, 0.0f)) << "up by maxMoveDistance";
    EXPECT_EQ(Rabbit(n).sprite->color.a, 1.0f) << "opaque once up";
    EXPECT_EQ(Cheers(), n);
  }
  EXPECT_EQ(test.CountLogged("Ch?m tr\xEF\xBF\xBDng v\xEF\xBF\xBD chui l\xEF\xBF\xBDn!"), kRabbits);
  EXPECT_TRUE(keeper->timeStop) << "set when the last rabbit is up";
  EXPECT_EQ(Played(Lv15_GameManagere::kHintSound), 1) << "the win wiggle";
  EXPECT_EQ(Played(kWinSound), 0);
  test.StepSeconds(1.5);
  EXPECT_EQ(Wiggling(), 0) << "the wiggles end on the rest angle";
  EXPECT_EQ(Played(kWinSound), 0);
  test.StepSeconds(0.5);
  EXPECT_TRUE(manager->gameWon) << "2 s after the last rabbit is up";
  ExpectOneSavedWin("Lv15", "Lv21");
  test.StepSeconds(6.0);
  EXPECT_EQ(Played(Lv15_GameManagere::kHintSound), 1) << "no hint once every rabbit is up";
  EXPECT_THAT(test.Errors(), IsEmpty());
}

TEST_F(RabbitPullTest, TheLastTwoRabbitsTouchedTogetherBothRiseAllTheWayAndTheLevelIsWonOnce) {
  for (int n = 1; n <= kRabbits - 2; ++n) {
    Tap(Ears(n));
    test.StepFrames(kPopFrames);
  }
  const Vector3 lastStart = Rabbit(kRabbits).transform().position();
  Tap(Ears(kRabbits - 1));
  test.StepFrames(12);  // 0.2 s later the last one
  Tap(Ears(kRabbits));
  test.StepFrames(14);  // the first of the two is up: all are done, the win wiggle starts
  EXPECT_TRUE(keeper->timeStop);
  EXPECT_LT(Rabbit(kRabbits).sprite->color.a, 1.0f) << "the last one is still rising";
  test.StepFrames(kPopFrames);
  EXPECT_NEAR(Rabbit(kRabbits).transform().position().y, lastStart.y + 1.3f, 1e-4) << "all the way up";
  EXPECT_EQ(Rabbit(kRabbits).sprite->color.a, 1.0f);
  EXPECT_EQ(Cheers(), kRabbits);
  test.StepSeconds(2.0);
  ExpectOneSavedWin("Lv15", "Lv21");
}

TEST_F(RabbitPullTest, EveryFiveSecondsOneHiddenRabbitWigglesAndAHintNeverStopsARise) {
  test.StepSeconds(4.8);
  EXPECT_EQ(Played(Lv15_GameManagere::kHintSound), 0);
  while (Played(Lv15_GameManagere::kHintSound) == 0) test.Step();
  EXPECT_EQ(Wiggling(), 1) << "one hidden rabbit wiggles";
  test.StepSeconds(0.5);
  EXPECT_EQ(Wiggling(), 0);

  // Rabbit 1 touched just before the next hint rises on through it.
  const Vector3 start = Rabbit(1).transform().position();
  test.StepSeconds(4.9);
  Tap(Ears(1));
  test.StepSeconds(0.15);
  EXPECT_EQ(Played(Lv15_GameManagere::kHintSound), 2) << "the next hint, 5 s after the first, during the rise";
  test.StepSeconds(0.4);
  EXPECT_NEAR(Rabbit(1).transform().position().y, start.y + 1.3f, 1e-4) << "all the way up";
  EXPECT_EQ(Rabbit(1).sprite->color.a, 1.0f);
}

TEST_F(RabbitPullTest, OnlyATouchThatBeginsNearTheEarsCounts) {
  const Vector3 ears = Ears(3);
  Tap(ears + Vector3(0.0f, -1.05f, 0.0f));  // just beyond the 1 unit reach
  test.Step();
  EXPECT_FALSE(Rabbit(3).isDone);
  Tap(ears + Vector3(0.6f, -0.79f, 0.0f));  // 0.99 away
  test.Step();
  EXPECT_TRUE(Rabbit(3).isDone);
  Press(Ears(4) + Vector3(-3.0f, 0.0f, 0.0f));
  Glide(Ears(4));
  Glide(Ears(5));
  Release();
  test.Step();
  EXPECT_FALSE(Rabbit(4).isDone) << "a touch dragged over the ears does not pop a rabbit";
  EXPECT_FALSE(Rabbit(5).isDone);
}

TEST_F(RabbitPullTest, RabbitsTakeTouchesDuringThePauseAndTheHintFollowsTheTimeScale) {
  keeper->isPause = true;
  test.runtime().time.timeScale = 0.0f;
  Tap(Ears(2));
  EXPECT_TRUE(Rabbit(2).isDone) << "a popup does not keep the rabbits from the touches";
  test.StepSeconds(6.0);
  EXPECT_EQ(Played(Lv15_GameManagere::kHintSound), 0) << "the hint clock stands still at time scale 0";
  test.runtime().time.timeScale = 1.0f;
  keeper->isPause = false;
  test.StepSeconds(5.1);
  EXPECT_EQ(Played(Lv15_GameManagere::kHintSound), 1);
}

}  // namespace
}  // namespace game::testing
