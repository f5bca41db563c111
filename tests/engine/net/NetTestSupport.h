#pragma once
// Steps a test runtime, with a short real pause between frames, until `done` or a wall-clock
// limit: transfers need real time to pass, frames alone do not move them.
#include <chrono>
#include <functional>
#include <thread>

#include "tests/support/TestRuntime.h"

namespace engine::testing {

inline bool StepUntil(TestRuntime& test, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    test.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace engine::testing
