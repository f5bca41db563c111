// The fan rib level "Lv11" on its real scene, played by circling the finger around the fan's
// pivot: the ribs opened one by one in order, settling or snapping onto their targets, then the
// character and one saved win; a rib let go between grid steps, the limits of a rib, a locked rib
// drawn over the free one (it must not keep the free rib from the finger), and the pause.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/fan_ribs/Lv11_CheckWin.h"
#include "game/levels/fan_ribs/Lv11_RotatingCircle.h"
#include "game/levels/fan_ribs/RibLanding.h"
#include "tests/game/levels/LevelPlayFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;
using ::testing::IsEmpty;
using Rib = Lv11_RotatingCircle;

constexpr float kGripRadius = 3.5f;  // where a thumb holds a rib: on its paper

class FanRibsTest : public LevelPlayTest {
 protected:
  void SetUp() override {
    OpenLevel("Lv11", "Lv21");
    fan = Lv11_CheckWin::Instance();
    ASSERT_NE(fan, nullptr);
    ASSERT_EQ(fan->wing.size(), 5u);
  }

  Rib& Wing(int index) const { return *fan->wing.at(static_cast<size_t>(index)); }
  static Vector3 Pivot() { return At("HandFan"); }
  static Vector3 AroundPivot(float degrees, float radius = kGripRadius) {
    const float radians = degrees * engine::Mathf::Deg2Rad;
    return Pivot() + Vector3(radius * std::cos(radians), radius * std::sin(radians), 0.0f);
  }
  // The finger presses at `from` degrees around the pivot and circles to `to`, 3 degrees a frame.
  void CircleFinger(float from, float to) {
    Press(AroundPivot(from));
    const int steps = static_cast<int>(std::ceil(std::abs(to - from) / 3.0f));
    for (int step = 1; step <= steps; ++step) MoveTo(AroundPivot(from + (to - from) * step / steps));
  }
  void OpenRib(float from, float to) {
    CircleFinger(from, to);
    Release();
    test.StepSeconds(0.5);  // a settle takes 0.3 s
  }
  float Angle(int index) const { return Wing(index).transform().localEulerAngles().z; }

  Lv11_CheckWin* fan = nullptr;
};

TEST_F(FanRibsTest, TheRibsOpenOneByOneInOrderThenTheCharacterComesOutAndOneSavedWin) {
  const int ordersBefore = Wing(0).GetComponent<engine::SpriteRenderer>()->sortingOrder;
  // Rib 0 (target 150) let go at 144: it settles onto its target.
  OpenRib(0, 144);
  EXPECT_EQ(Wing(0).state(), Rib::State::Finished);
  EXPECT_FLOAT_EQ(Angle(0), 150.0f);
  EXPECT_EQ(Wing(0).GetComponent<engine::SpriteRenderer>()->sortingOrder, ordersBefore - 10);
  EXPECT_EQ(Wing(0).GetComponent<engine::SpriteRenderer>()->color, engine::Color::white());
  EXPECT_FALSE(Wing(0).GetComponent<engine::Collider2D>()->enabled());
  EXPECT_EQ(Wing(1).state(), Rib::State::Free) << "finishing a rib unlocks the next";
  EXPECT_EQ(Wing(2).state(), Rib::State::Locked);

  OpenRib(0, 126);  // rib 1, target 120: settles
  // Rib 2, target 90, let go at 78: too far to settle, it snaps to the grid, which is its target.
  CircleFinger(0, 78);
  EXPECT_NEAR(Angle(2), 78.0f, 0.5f);
  Release();
  EXPECT_EQ(Wing(2).state(), Rib::State::Finished) << "a snap onto the target finishes at once";
  EXPECT_FLOAT_EQ(Angle(2), 90.0f);
  OpenRib(0, 57);
  EXPECT_FALSE(fan->gameWon);
  OpenRib(0, 34);
  for (int rib = 0; rib < 5; ++rib) EXPECT_EQ(Wing(rib).state(), Rib::State::Finished) << rib;
  EXPECT_EQ(Played(Rib::kPickUpSound), 5);
  EXPECT_EQ(Played(Rib::kCorrectSound), 5);

  test.Step();
  EXPECT_TRUE(fan->gameWon);
  EXPECT_FALSE(fan->canRotation);
  EXPECT_TRUE(keeper->timeStop);
  EXPECT_EQ(Played(Lv11_CheckWin::kCompleteSound), 1);
  engine::Skeleton& character = *fan->skeletonAnimation;
  EXPECT_FALSE(character.gameObject().activeSelf());
  test.StepSeconds(3.0);
  EXPECT_TRUE(character.gameObject().activeSelf());
  EXPECT_EQ(character.CurrentAnimationName(0), "animation");
  EXPECT_NEAR(character.transform().localScale().x, Lv11_CheckWin::kCharacterScale, 0.05f);
  EXPECT_EQ(Played(Lv11_CheckWin::kCompleteSound), 2);
  EXPECT_EQ(Played(kWinSound), 0);
  test.StepSeconds(1.5);
  EXPECT_NEAR(Object("HandFan").transform().localScale().x, 0.0f, 1e-3) << "the fan has shrunk away";
  test.StepSeconds(0.5);
  EXPECT_TRUE(test.Logged("Ch\xEF\xBF\xBD" "c m?ng! B?n ?\xEF\xBF\xBD ho\xEF\xBF\xBDn th\xEF\xBF\xBDnh b?c tranh!"));
  ExpectOneSavedWin("Lv11", "Lv21");
  EXPECT_THAT(test.Errors(), IsEmpty());
}

TEST_F(FanRibsTest, ARibLetGoBetweenGridStepsSnapsAndStaysFreeAndALockedRibNeverTurns) {
  CircleFinger(0, 105);
  Release();
  EXPECT_FLOAT_EQ(Angle(0), 120.0f) << "105 is 3.5 steps: to the even 4";
  EXPECT_EQ(Wing(0).state(), Rib::State::Free);
  EXPECT_EQ(Played(Rib::kRibSound), 1);
  EXPECT_EQ(Played(Rib::kCorrectSound), 0);
  for (int rib = 1; rib < 5; ++rib) EXPECT_FLOAT_EQ(Angle(rib), 0.0f) << "the locked ribs stay closed";
  // Pressed again where it stands, it turns on from there.
  OpenRib(120, 148);
  EXPECT_EQ(Wing(0).state(), Rib::State::Finished);
}

TEST_F(FanRibsTest, ARibHoldsAtItsLimitsAndTurnsBackAtOnce) {
  CircleFinger(0, -40);
  EXPECT_FLOAT_EQ(Angle(0), 0.0f) << "below minAngle";
  CircleFinger(-40, 200);  // a new press: up past maxAngle 170
  EXPECT_FLOAT_EQ(Angle(0), 170.0f);
  for (int step = 1; step <= 5; ++step) MoveTo(AroundPivot(200.0f - 3.0f * step));
  EXPECT_NEAR(Angle(0), 155.0f, 0.01f) << "finger travel back turns it back at once";
  Release();
  test.StepSeconds(0.5);
  EXPECT_EQ(Wing(0).state(), Rib::State::Finished);
}

TEST_F(FanRibsTest, ALockedRibDrawnOverTheFreeOneDoesNotKeepItFromTheFinger) {
  // The scene could leave rib 1's collider on and draw it above rib 0: the press lands on rib 1,
  // but only the free rib 0 may turn, and letting go settles it, so the order never sticks.
  Wing(1).GetComponent<engine::Collider2D>()->SetEnabled(true);
  Wing(1).GetComponent<engine::SpriteRenderer>()->sortingOrder = 90;
  OpenRib(0, 145);
  EXPECT_EQ(Wing(0).state(), Rib::State::Finished);
  EXPECT_FLOAT_EQ(Angle(1), 0.0f);
  EXPECT_EQ(Rib::currentlyDragging(*Wing(0).gameObject().scene()), nullptr) << "no rib is left following a later finger";
  // A finished rib drawn above the free one does not keep it from the finger either.
  Wing(0).GetComponent<engine::Collider2D>()->SetEnabled(true);
  Wing(0).GetComponent<engine::SpriteRenderer>()->sortingOrder = 95;
  OpenRib(0, 125);
  EXPECT_EQ(Wing(1).state(), Rib::State::Finished);
  EXPECT_FLOAT_EQ(Angle(0), 150.0f);
}

TEST_F(FanRibsTest, PressesDuringThePauseAreIgnoredAndAReleaseThenOnlyEndsTheDrag) {
  keeper->isPause = true;
  CircleFinger(0, 60);
  Release();
  EXPECT_FLOAT_EQ(Angle(0), 0.0f);
  EXPECT_EQ(Played(Rib::kPickUpSound), 0);
  keeper->isPause = false;

  CircleFinger(0, 144);
  keeper->isPause = true;
  Release();
  keeper->isPause = false;
  test.StepSeconds(0.5);
  EXPECT_NEAR(Angle(0), 144.0f, 0.5f) << "not settled";
  EXPECT_EQ(Wing(0).state(), Rib::State::Free);
  MoveTo(AroundPivot(20));
  Press(AroundPivot(20));
  test.StepFrames(3);
  EXPECT_NEAR(Angle(0), 144.0f, 0.5f) << "a later touch does not turn it on";
  Release();
}

// The rib being turned belongs to its play: a level left mid-turn and played again starts with no
// rib following the finger, and its first rib turns and settles as in a first play.
TEST_F(FanRibsTest, ALevelLeftMidTurnStartsItsNextPlayWithNoRibBeingTurned) {
  CircleFinger(0, 60);
  ASSERT_EQ(Rib::currentlyDragging(*Wing(0).gameObject().scene()), &Wing(0));
  ASSERT_TRUE(test.LoadScene("Lv11"));
  test.Step();
  fan = Lv11_CheckWin::Instance();
  ASSERT_NE(fan, nullptr);
  EXPECT_EQ(Rib::currentlyDragging(*Wing(0).gameObject().scene()), nullptr);
  MoveTo(AroundPivot(90));
  test.StepFrames(3);
  EXPECT_FLOAT_EQ(Angle(0), 0.0f) << "the finger held from the last play turns nothing";
  Release();
  OpenRib(0, 144);
  EXPECT_EQ(Wing(0).state(), Rib::State::Finished);
  EXPECT_EQ(Wing(1).state(), Rib::State::Free);
  EXPECT_THAT(test.Errors(), IsEmpty());
}

TEST(RibLandingTest, ReleasedRibsSettleOntoTheirTargetOrSnapToTheirGrid) {
  const RibLimits defaults;  // grid 30, limits 0 and 120, target 90
  const struct {
    const char* name;
    float released;
    RibLimits limits;
    bool settles;
    float angle;
  } cases[] = {
      {"within 10 below the target settles", 85, defaults, true, 90},
      {"exactly 10 away settles", 100, defaults, true, 90},
      {"farther snaps, here onto the target", 78, defaults, false, 90},
      {"a half step snaps to the even step below", 75, defaults, false, 60},
      {"a half step snaps to the even step above", 105, defaults, false, 120},
      {"a snap past the limit is held at it", 130, {30, 0, 110, 90}, false, 110},
      {"a snap below the lower limit is held at it", 14, {30, 20, 120, 90}, false, 20},
      {"the distance to the target is taken the short way round", 355, {30, 0, 360, 5}, true, 5},
      {"another grid", 50, {45, 0, 180, 135}, false, 45},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RibLanding landing = LandReleasedRib(c.released, c.limits);
    EXPECT_EQ(landing.settles, c.settles);
    EXPECT_FLOAT_EQ(landing.angle, c.angle);
  }
}

}  // namespace
}  // namespace game::testing
