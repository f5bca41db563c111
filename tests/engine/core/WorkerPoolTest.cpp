// Work handed to the pool runs off the caller's thread and its result comes back through the
// future; ending the pool stops work that polls stopping() and drops work not yet started.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#include "engine/core/WorkerPool.h"

namespace engine::testing {
namespace {

TEST(WorkerPoolTest, RunsWorkOffTheCallersThreadAndGivesItsResult) {
  WorkerPool pool(2);
  std::future<std::thread::id> ranOn = pool.Submit([] { return std::this_thread::get_id(); });
  std::future<int> sum = pool.Submit([] { return 2 + 3; });
  EXPECT_NE(ranOn.get(), std::this_thread::get_id());
  EXPECT_EQ(sum.get(), 5);
}

TEST(WorkerPoolTest, EndingThePoolStopsPollingWorkAndDropsWaitingWork) {
  std::future<bool> polling;
  std::future<int> waiting;
  std::atomic<bool> started = false;
  {
    WorkerPool pool(1);
    polling = pool.Submit([&pool, &started] {
      started = true;
      while (!pool.stopping()) std::this_thread::yield();
      return true;
    });
    waiting = pool.Submit([] { return 1; });
    while (!started) std::this_thread::yield();
  }  // would never end if the polling work were not told to stop
  EXPECT_TRUE(polling.get());
  EXPECT_THROW(waiting.get(), std::future_error);
}

}  // namespace
}  // namespace engine::testing
