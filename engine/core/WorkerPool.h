#pragma once
// WorkerPool: a few threads that run work handed to them off the main thread (a sound's
// synthesis while the game starts). Work must not log or touch the scene: the logger and the
// objects are the main thread's. Submit() gives a future of the work's result.
//
//   std::future<std::vector<float>> samples = WorkerPool::Shared().Submit([d] { return Render(d); });
//
// Destroying the pool drops the work that has not started (its futures then report a broken
// promise) and waits for the work running; long work polls stopping() and gives up early.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace engine {

class WorkerPool {
 public:
  explicit WorkerPool(int threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // The process's pool: one thread per spare core, at most four.
  static WorkerPool& Shared();

  // True once the pool is being destroyed (the process is ending).
  bool stopping() const { return stopping_.load(std::memory_order_relaxed); }

  template <class Work>
  auto Submit(Work work) -> std::future<std::invoke_result_t<Work>> {
    auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(work));
    auto result = task->get_future();
    Enqueue([task] { (*task)(); });
    return result;
  }

 private:
  void Enqueue(std::function<void()> job);
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  std::atomic<bool> stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace engine
