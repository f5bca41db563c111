// The lucky wheel's state: the stored last-spin time, the cool-down after a spin and after a
// restart, and the count-down on scaled time, on an injected clock.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include "engine/scene/Objects.h"
#include "game/framework/QRVClock.h"
#include "game/framework/lucky_wheel/QRVLuckyWheelManager.h"
#include "tests/support/TestRuntime.h"
#include "engine/storage/PrefsStore.h"
#include "engine/time/TimeState.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using Status = QRVLuckyWheelManager::SpinStatus;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The moment of the last spin, in seconds since the clock's epoch. The tests give later moments as
// seconds after it.
constexpr int64_t kSpunAt = 1800000000;

// Two times are kept apart here. The injected clock gives the moment of a spin and how much of the
// cool-down is left at the start, while the count-down itself runs on the frames that the test
// steps. In the tests that use the fixture's clock, `sinceSpin` stays 0, so each second counted
// down there comes from stepping.
class QRVLuckyWheelManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QRVClock::SetSource([this] { return QRVClock::TimePoint(std::chrono::seconds(kSpunAt)) + sinceSpin; });
  }
  // The manager on its first frame, recording every count-down it announces.
  QRVLuckyWheelManager& Start() {
    manager = engine::GameObject::Create("Wheel")->AddComponent<QRVLuckyWheelManager>();
    // The binding is made before the first frame so that values announced in that frame are
    // recorded. The clear after it drops anything the binding itself may have delivered.
    manager->countDown.Binding([this](const int64_t& left) { announced.push_back(left); });
    announced.clear();
    test.Step();
    return *manager;
  }

  engine::testing::TestRuntime test{engine::testing::TestAssets()};
  std::chrono::seconds sinceSpin = 0s;
  QRVLuckyWheelManager* manager = nullptr;
  std::vector<int64_t> announced;
};

TEST_F(QRVLuckyWheelManagerTest, AFreshInstallHasNoCoolDown) {
  QRVLuckyWheelManager& wheel = Start();
  // With no stored time the wheel reads as spun 86400 s ago, far beyond the 300 s cool-down, so it
  // is ready at once.
  EXPECT_EQ(wheel.TimeUseLuckyWheel.Get(), 86400);
  EXPECT_EQ(wheel.SpiningStatus.Get(), Status::IDLE);
  EXPECT_THAT(announced, IsEmpty());
  EXPECT_EQ(wheel.countDown.Get(), 0);
}

TEST_F(QRVLuckyWheelManagerTest, AFinishedSpinStoresItsTimeAndCountsThreeHundredSecondsDown) {
  QRVLuckyWheelManager& wheel = Start();
  wheel.SpiningStatus.Set(Status::SPINGING, true);
  EXPECT_THAT(announced, IsEmpty());
  // Only reaching DONE stores the time and starts the count-down; the change to SPINGING before it
  // announced nothing.
  wheel.SpiningStatus.Set(Status::DONE, true);
  EXPECT_EQ(engine::Prefs().GetString("TimeUseLuckyWheel"), std::to_string(kSpunAt));
  EXPECT_THAT(announced, ElementsAre(300, 299)) << "the first step comes at once";

  // The extra 0.05 s carries the count over the full second even if the added frame times come out
  // slightly short.
  test.StepSeconds(1.05, 0.05f);
  EXPECT_EQ(wheel.countDown.Get(), 298);
  // Another 297 seconds take the count from 298 to 1.
  test.StepSeconds(297.0, 0.25f);
  EXPECT_EQ(wheel.countDown.Get(), 1);
  announced.clear();
  test.StepSeconds(1.0, 0.25f);
  EXPECT_THAT(announced, ElementsAre(0)) << "the last decrement, 299 s after the spin";
  test.StepSeconds(1.0, 0.25f);
  EXPECT_THAT(announced, ElementsAre(0, 0)) << "and the end step a second later";
  // After the end step the count-down has stopped, so further frames announce nothing.
  test.StepSeconds(5.0, 0.25f);
  EXPECT_THAT(announced, ElementsAre(0, 0));
}

TEST_F(QRVLuckyWheelManagerTest, ARestartGoesOnWithWhatIsLeftOfTheCoolDown) {
  struct Case {
    std::chrono::seconds sinceSpin;
    std::vector<int64_t> firstFrame;
  };
  // At 100 s there are 200 left, and the first step takes one off at once. At exactly 300 s the
  // cool-down still counts as running, with 0 left, so the count-down starts and ends in the first
  // frame. From 301 s on it does not start at all.
  const Case cases[] = {
      {100s, {200, 199}},
      {300s, {0, 0}},
      {301s, {}},
      {5000s, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sinceSpin.count());
    // Each case gets its own runtime, because a second manager in the same run would remove
    // itself.
    engine::testing::TestRuntime run(engine::testing::TestAssets());
    QRVClock::SetSource([&] { return QRVClock::TimePoint(std::chrono::seconds(kSpunAt)) + c.sinceSpin; });
    // The stored time has to be there before the manager's first frame, which decides whether a
    // count-down starts.
    engine::Prefs().SetString("TimeUseLuckyWheel", std::to_string(kSpunAt));
    auto* wheel = engine::GameObject::Create("Wheel")->AddComponent<QRVLuckyWheelManager>();
    std::vector<int64_t> seen;
    wheel->countDown.Binding([&](const int64_t& left) { seen.push_back(left); });
    seen.clear();
    run.Step();
    EXPECT_EQ(seen, c.firstFrame);
  }
}

TEST_F(QRVLuckyWheelManagerTest, TheCountDownHoldsWhileTheTimeScaleIsZero) {
  QRVLuckyWheelManager& wheel = Start();
  wheel.SpiningStatus.Set(Status::DONE, true);
  engine::Time().timeScale = 0.0f;
  // Ten seconds of frames pass without game time, so the count stays at 299, where the first step
  // left it. At normal scale the next ten seconds then bring it to 289.
  test.StepSeconds(10.0, 0.1f);
  EXPECT_EQ(wheel.countDown.Get(), 299);
  engine::Time().timeScale = 1.0f;
  test.StepSeconds(10.05, 0.05f);
  EXPECT_EQ(wheel.countDown.Get(), 289);
}

TEST_F(QRVLuckyWheelManagerTest, AStoredTimeThatIsNotANumberIsLoggedAndCountsAsNeverSpun) {
  engine::Prefs().SetString("TimeUseLuckyWheel", "12:30");
  QRVLuckyWheelManager& wheel = Start();
  // The fallback is the same value as on a fresh install, so unreadable text does not lock the
  // wheel.
  EXPECT_EQ(wheel.TimeUseLuckyWheel.Get(), 86400);
  ASSERT_EQ(test.Errors().size(), 1u);
  EXPECT_THAT(test.Errors()[0], ::testing::HasSubstr("\"12:30\", which is not whole seconds"));
}

TEST_F(QRVLuckyWheelManagerTest, TheFirstManagerLastsTheRunAndALaterOneRemovesItself) {
  QRVLuckyWheelManager& wheel = Start();
  engine::GameObject::Create("Second")->AddComponent<QRVLuckyWheelManager>();
  test.Step();
  EXPECT_EQ(engine::Find("Second"), nullptr);
  // Loading another scene removes ordinary objects of the old one. The manager has to survive this
  // so that a running count-down goes on.
  ASSERT_TRUE(test.LoadScene("Empty"));
  EXPECT_EQ(QRVLuckyWheelManager::Instance(), &wheel);
}

}  // namespace
}  // namespace game
