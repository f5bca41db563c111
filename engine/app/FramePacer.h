#pragma once
// FramePacer: when a window's frames start. Starts follow a steady schedule, one period apart
// (the game's target frame rate, never above the display's refresh rate), and the pacer sleeps
// until the next one (it never spins), so no more frames are drawn and presented than that rate.
// A frame that ends past its successor's start moves the schedule to now instead of running the
// missed frames back to back. The first frame has no frame before it to keep pace with: it
// starts at once, stepping by one period.
#include <chrono>
#include <functional>

namespace engine {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  using Now = std::function<Clock::time_point()>;
  using SleepUntil = std::function<void(Clock::time_point)>;

  // The clock and the sleep are the real ones unless a test passes its own.
  FramePacer();
  FramePacer(Now now, SleepUntil sleepUntil);

  // Sleeps until the next frame may start at `framesPerSecond` (<= 0: 60), then gives the
  // seconds since the last frame started.
  float WaitForNextFrame(int framesPerSecond);

 private:
  Now now_;
  SleepUntil sleepUntil_;
  bool started_ = false;
  Clock::time_point lastStart_;
  Clock::time_point nextStart_;
};

}  // namespace engine
