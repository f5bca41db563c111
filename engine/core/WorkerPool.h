#pragma once
// WorkerPool: a few threads that run work handed to them off the main thread (a sound's
// synthesis while the game starts, the pictures a frame is about to draw). Work must not log or
// touch the scene: the logger and the objects are the main thread's. Submit() gives the work's
// result as a PooledWork; its Get() runs the work on the calling thread when no worker has
// started it yet, so waiting for a result never waits for the queue in front of it.
//
//   PooledWork<std::vector<float>> samples = WorkerPool::Shared().Submit([d] { return Render(d); });
//   ...
//   std::vector<float> ready = samples.Get();
//
// Work that a frame needs (WorkerPool::Need::ThisFrame) is started before the work needed
// later, in the order each was submitted, and long work calls Checkpoint() between its steps,
// which runs there the frame's work that is waiting, so a frame never waits for a long synthesis
// to end. Destroying the pool drops the work that has not started (its Get() then throws
// std::future_error) and waits for the work running; Checkpoint() then says to give up.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
// One piece of work, run once by whoever claims it first: a worker, the caller of Get(), or the
// pool dropping it (which leaves its result broken).
class PoolJob {
 public:
  virtual ~PoolJob() = default;
  virtual void Run() = 0;
  virtual void Drop() = 0;

 protected:
  bool Claim() { return !claimed_.exchange(true); }

 private:
  std::atomic<bool> claimed_ = false;
};

template <class Result>
class TypedPoolJob final : public PoolJob {
 public:
  template <class Work>
  explicit TypedPoolJob(Work work) : task_(std::move(work)), result_(task_.get_future()) {}
  void Run() override {
    if (Claim()) task_();
  }
  void Drop() override {
    if (Claim()) task_ = {};
  }
  Result Get() {
    Run();
    return result_.get();
  }

 private:
  std::packaged_task<Result()> task_;
  std::future<Result> result_;
};
}  // namespace detail

// The result of work handed to the pool; Get() may be called once.
template <class Result>
class PooledWork {
 public:
  PooledWork() = default;
  explicit PooledWork(std::shared_ptr<detail::TypedPoolJob<Result>> job) : job_(std::move(job)) {}

  bool valid() const { return job_ != nullptr; }
  // The result: made here if no worker has started the work, else waited for.
  Result Get() { return job_->Get(); }

 private:
  std::shared_ptr<detail::TypedPoolJob<Result>> job_;
};

class WorkerPool {
 public:
  enum class Need { Later, ThisFrame };

  explicit WorkerPool(int threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // The process's pool: one thread per spare core, at most four.
  static WorkerPool& Shared();

  // True once the pool is being destroyed (the process is ending).
  bool stopping() const { return stopping_.load(std::memory_order_relaxed); }
  // For long work, between its steps: runs the frame's work waiting in the queue, then gives
  // stopping() (true: give up).
  bool Checkpoint();

  template <class Work>
  auto Submit(Work work, Need need = Need::Later) -> PooledWork<std::invoke_result_t<Work>> {
    auto job = std::make_shared<detail::TypedPoolJob<std::invoke_result_t<Work>>>(std::move(work));
    Enqueue(job, need);
    return PooledWork<std::invoke_result_t<Work>>(std::move(job));
  }

 private:
  void Enqueue(std::shared_ptr<detail::PoolJob> job, Need need);
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<detail::PoolJob>> thisFrame_;
  std::deque<std::shared_ptr<detail::PoolJob>> later_;
  std::atomic<bool> stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace engine
