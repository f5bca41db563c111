#include "engine/app/FramePacer.h"

#include <thread>

namespace engine {

namespace {
constexpr int kUsualFrameRate = 60;
}  // namespace

FramePacer::FramePacer()
    : FramePacer(Clock::now, [](Clock::time_point until) { std::this_thread::sleep_until(until); }) {}

FramePacer::FramePacer(Now now, SleepUntil sleepUntil)
    : now_(std::move(now)), sleepUntil_(std::move(sleepUntil)) {}

float FramePacer::WaitForNextFrame(int framesPerSecond) {
  const std::chrono::duration<double> seconds(1.0 / (framesPerSecond > 0 ? framesPerSecond : kUsualFrameRate));
  if (!started_) {
    started_ = true;
    lastStart_ = nextStart_ = now_();
    return static_cast<float>(seconds.count());
  }
  nextStart_ += std::chrono::duration_cast<Clock::duration>(seconds);
  Clock::time_point start = now_();
  if (start < nextStart_) {
    sleepUntil_(nextStart_);
    start = now_();
  } else {
    nextStart_ = start;  // late: the schedule goes on from now
  }
  const float elapsed = std::chrono::duration<float>(start - lastStart_).count();
  lastStart_ = start;
  return elapsed;
}

}  // namespace engine
