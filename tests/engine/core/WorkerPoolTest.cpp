// Work handed to the pool runs off the caller's thread and its result comes back through Get();
// work no worker has started runs on the caller of Get(); a frame's work starts before work
// needed later, and at the checkpoints of long work; ending the pool stops work that polls
// stopping() and drops work not yet started.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/WorkerPool.h"

namespace engine::testing {
namespace {

// Keeps a one-thread pool's worker busy until Release().
class BusyWorker {
 public:
  explicit BusyWorker(WorkerPool& pool) {
    work_ = pool.Submit([this] {
      started_ = true;
      while (!released_) std::this_thread::yield();
      return true;
    });
    while (!started_) std::this_thread::yield();
  }
  void Release() {
    released_ = true;
    work_.Get();
  }

 private:
  std::atomic<bool> started_ = false;
  std::atomic<bool> released_ = false;
  PooledWork<bool> work_;
};

TEST(WorkerPoolTest, RunsWorkOffTheCallersThreadAndGivesItsResult) {
  WorkerPool pool(2);
  std::atomic<bool> started = false;
  PooledWork<std::thread::id> ranOn = pool.Submit([&started] {
    started = true;
    return std::this_thread::get_id();
  });
  while (!started) std::this_thread::yield();
  EXPECT_NE(ranOn.Get(), std::this_thread::get_id());
  EXPECT_EQ(pool.Submit([] { return 2 + 3; }).Get(), 5);
}

TEST(WorkerPoolTest, WorkNoWorkerHasStartedRunsOnTheCallerOfGet) {
  WorkerPool pool(1);
  BusyWorker busy(pool);
  PooledWork<std::thread::id> queued = pool.Submit([] { return std::this_thread::get_id(); });
  EXPECT_EQ(queued.Get(), std::this_thread::get_id());  // would wait forever for the busy worker
  busy.Release();
}

TEST(WorkerPoolTest, AFramesWorkStartsBeforeWorkNeededLaterEachInTheOrderSubmitted) {
  WorkerPool pool(1);
  BusyWorker busy(pool);
  std::mutex mutex;
  std::vector<char> order;
  const auto record = [&](char name) {
    return [&, name] {
      std::lock_guard lock(mutex);
      order.push_back(name);
      return name;
    };
  };
  std::vector<PooledWork<char>> work;
  work.push_back(pool.Submit(record('a')));
  work.push_back(pool.Submit(record('X'), WorkerPool::Need::ThisFrame));
  work.push_back(pool.Submit(record('b')));
  work.push_back(pool.Submit(record('Y'), WorkerPool::Need::ThisFrame));
  busy.Release();
  while (true) {  // the worker runs them all (a Get() now could run one here, out of turn)
    std::lock_guard lock(mutex);
    if (order.size() == 4) break;
  }
  for (auto& result : work) result.Get();
  EXPECT_EQ(order, (std::vector<char>{'X', 'Y', 'a', 'b'}));
}

TEST(WorkerPoolTest, LongWorkLetsAFramesWorkRunAtItsCheckpoints) {
  WorkerPool pool(1);
  std::atomic<bool> frameWorkDone = false;
  std::atomic<bool> started = false;
  PooledWork<std::thread::id> longWork = pool.Submit([&] {
    started = true;
    while (!frameWorkDone) pool.Checkpoint();
    return std::this_thread::get_id();
  });
  while (!started) std::this_thread::yield();
  std::atomic<std::thread::id> ranOn;
  PooledWork<bool> frameWork = pool.Submit(
      [&] {
        ranOn = std::this_thread::get_id();
        frameWorkDone = true;
        return true;
      },
      WorkerPool::Need::ThisFrame);
  while (!frameWorkDone) std::this_thread::yield();  // the only worker is busy with the long work
  EXPECT_EQ(ranOn.load(), longWork.Get());
  EXPECT_TRUE(frameWork.Get());
}

TEST(WorkerPoolTest, EndingThePoolStopsPollingWorkAndDropsWaitingWork) {
  PooledWork<bool> polling;
  PooledWork<int> waiting;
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
  EXPECT_TRUE(polling.Get());
  EXPECT_THROW(waiting.Get(), std::future_error);
}

}  // namespace
}  // namespace engine::testing
