/*
 * Runs submitted jobs on worker threads that sleep on one condition variable until work arrives or
 * the pool stops. mutex_ guards both queues, but jobs run with it released, so a job can submit
 * more or call Checkpoint().
 */
#include "engine/core/WorkerPool.h"

#include <algorithm>

namespace engine {

WorkerPool::WorkerPool(int threads) {
  for (int i = 0; i < std::max(threads, 1); ++i) threads_.emplace_back([this] { Run(); });
}

WorkerPool::~WorkerPool() {
  std::deque<std::shared_ptr<detail::PoolJob>> dropped;
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex, or a worker could test its condition, miss the change and sleep through
    // notify_all().
    stopping_ = true;
    dropped.swap(thisFrame_);
    dropped.insert(dropped.end(), later_.begin(), later_.end());
    later_.clear();
  }
  wake_.notify_all();
  for (const auto& job : dropped) job->Drop();
  for (std::thread& thread : threads_) thread.join();
}

WorkerPool& WorkerPool::Shared() {
  // An unknown core count of 0 gives -1, clamped to 1; 8 cores give 7, clamped to 4.
  static WorkerPool pool(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 4));
  return pool;
}

void WorkerPool::Enqueue(std::shared_ptr<detail::PoolJob> job, Need need) {
  {
    std::lock_guard lock(mutex_);
    (need == Need::ThisFrame ? thisFrame_ : later_).push_back(std::move(job));
  }
  wake_.notify_one();
}

bool WorkerPool::Checkpoint() {
  for (;;) {
    std::shared_ptr<detail::PoolJob> job;
    {
      std::lock_guard lock(mutex_);
      // later_ is left alone, so no later work starts nested inside the caller.
      if (stopping_ || thisFrame_.empty()) return stopping_;
      job = std::move(thisFrame_.front());
      thisFrame_.pop_front();
    }
    job->Run();
  }
}

void WorkerPool::Run() {
  for (;;) {
    std::shared_ptr<detail::PoolJob> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !thisFrame_.empty() || !later_.empty(); });
      if (stopping_) return;
      auto& queue = thisFrame_.empty() ? later_ : thisFrame_;
      job = std::move(queue.front());
      queue.pop_front();
    }
    job->Run();
  }
}

}  // namespace engine
