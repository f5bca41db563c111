#pragma once
// Scheduler: the routines and the calls by name (Invoke, InvokeRepeating) of one Runtime.
// Both run at step 5 of the frame, in the order they were started; WaitForFixedUpdate resumes
// after each physics step instead.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/time/TimeState.h"

namespace engine {

class Behaviour;

class Scheduler {
 public:
  explicit Scheduler(const TimeState& time) : time_(time) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Runs the routine up to its first wait; returns its handle (empty when it already ended).
  Coroutine Start(Behaviour& owner, Routine routine);
  void Stop(Coroutine coroutine);
  void StopAll(const Behaviour& owner);
  bool IsRunning(Coroutine coroutine) const;

  void Invoke(Behaviour& owner, std::string_view methodName, float delay, float repeatRate);
  void CancelInvoke(const Behaviour& owner, std::string_view methodName);  // "" cancels all
  bool IsInvoking(const Behaviour& owner, std::string_view methodName) const;

  // Step 5: resumes routines whose wait is over and makes due calls.
  void RunDue();
  // After each physics step: resumes routines waiting for it.
  void RunFixedStep();

  size_t routineCount() const;

 private:
  // One routine or one call by name; both kinds share the start order.
  struct Task {
    uint64_t id = 0;
    Ref<Behaviour> owner;
    Routine::Handle routine;      // routines
    double deadline = 0.0;        // routines waiting seconds; calls: when due
    int suspendedFrame = 0;       // a routine never resumes in the frame it waited in
    bool executing = false;
    std::string methodName;       // calls
    float repeatRate = 0.0f;      // calls: <= 0 means once
    bool isCall = false;
    bool ended = false;
  };

  Task& Add(Task task);
  Task* Find(uint64_t id);
  bool IsRoutineDue(const Task& task, bool fixedStep) const;
  void Resume(Task& task);
  void End(Task& task);
  void ResumeWaitersOf(uint64_t endedId);
  void RunCall(Task& task);
  void Collect();

  friend struct Routine::Awaiter;
  const TimeState& time_;
  std::vector<std::unique_ptr<Task>> tasks_;
  uint64_t nextId_ = 1;
  int depth_ = 0;
};

}  // namespace engine
