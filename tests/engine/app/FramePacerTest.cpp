// A window's frames start one period apart on a steady schedule, slept to and never spun: no
// more frames than the rate, whatever each frame's work costs; a late frame moves the schedule
// instead of being followed by a burst; the first frame, with none before it, starts at once.
// Driven by a fake clock.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "engine/app/FramePacer.h"

namespace engine::testing {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

struct FakeTime {
  Clock::time_point now{};
  std::vector<Clock::duration> sleeps;
  FramePacer Pacer() {
    return FramePacer([this] { return now; },
                      [this](Clock::time_point until) {
                        sleeps.push_back(until - now);
                        now = until;
                      });
  }
};

struct PaceCase {
  const char* name;
  int framesPerSecond;
  std::vector<std::chrono::microseconds> work;      // what each frame costs before it waits
  std::vector<std::chrono::microseconds> deltas;    // the step each wait gives
};
void PrintTo(const PaceCase& c, std::ostream* out) { *out << c.name; }

class FramePacerTest : public ::testing::TestWithParam<PaceCase> {};

TEST_P(FramePacerTest, StartsFramesOnASteadySchedule) {
  FakeTime time;
  FramePacer pacer = time.Pacer();
  const PaceCase& c = GetParam();
  for (size_t frame = 0; frame < c.work.size(); ++frame) {
    time.now += c.work[frame];
    const float delta = pacer.WaitForNextFrame(c.framesPerSecond);
    EXPECT_NEAR(delta, std::chrono::duration<float>(c.deltas[frame]).count(), 1e-6f) << "frame " << frame;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Paces, FramePacerTest,
    ::testing::Values(
        // Quick frames at 60: exactly 16,667 us apart, however short the work (no rounding to
        // whole milliseconds that would let 61 or 62 through a second). The first steps by one
        // frame at once.
        PaceCase{"QuickFrames", 60, {1000us, 1000us, 3300us, 15000us}, {16667us, 16667us, 16667us, 16667us}},
        PaceCase{"NoRateMeansSixty", 0, {2000us, 2000us}, {16667us, 16667us}},
        PaceCase{"ThirtyAFrame", 30, {0us, 2000us}, {33333us, 33333us}},
        // A 40 ms frame starts the next at once; the one after waits a whole period from there.
        PaceCase{"ALateFrameMovesTheSchedule", 60, {0us, 40000us, 1000us, 1000us}, {16667us, 40000us, 16667us, 16667us}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FramePacerSleepTest, SleepsTheRestOfTheFrameButNeverFirstNorWhenLate) {
  FakeTime time;
  FramePacer pacer = time.Pacer();
  time.now += 30ms;
  pacer.WaitForNextFrame(50);
  EXPECT_TRUE(time.sleeps.empty()) << "the first frame starts at once";
  time.now += 4ms;
  pacer.WaitForNextFrame(50);
  time.now += 25ms;
  pacer.WaitForNextFrame(50);
  ASSERT_EQ(time.sleeps.size(), 1u) << "one sleep for the quick frame, none for the late one";
  EXPECT_EQ(time.sleeps[0], 16ms);
}

}  // namespace
}  // namespace engine::testing
