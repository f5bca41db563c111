/*
 * Runs coroutines and delayed method calls for behaviours, both kept as tasks in one list. Start
 * runs a routine at once up to its first wait; after that RunDue, or RunFixedStep for fixed-update
 * waits, asks IsRoutineDue and resumes it. A task whose routine is executing is only marked as
 * ended, and Collect removes ended tasks after a pass. When a routine ends, End resumes the
 * routines that awaited it.
 */
#include "engine/scene/Scheduler.h"

#include <exception>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {
// Scaled and unscaled clocks are doubles summed from float steps; allow for their rounding.
constexpr double kTimeTolerance = 1e-6;

const MethodInfo* FindMethodOf(const Behaviour& owner, std::string_view methodName) {
  const TypeInfo* type = owner.typeInfo();
  return type ? type->FindMethod(methodName) : nullptr;
}
}  // namespace

// The exception stops here: it is logged, the routine counts as finished, and whoever awaited it
// goes on as after a normal end.
void Routine::promise_type::unhandled_exception() {
  failed = true;
  try {
    throw;
  } catch (const std::exception& error) {
    LogError(std::string("A routine ended with an exception: ") + error.what());
  } catch (...) {
    LogError("A routine ended with an unknown exception");
  }
}

// Returning false resumes the awaiting routine at once, true leaves it suspended. The child runs
// under the parent's owner. Without a task or a living owner the child is not started and the
// parent simply goes on.
bool Routine::Awaiter::await_suspend(Handle awaiting) {
  Scheduler* scheduler = awaiting.promise().scheduler;
  Scheduler::Task* parent = scheduler ? scheduler->Find(awaiting.promise().id) : nullptr;
  Behaviour* owner = parent ? parent->owner.Get() : nullptr;
  if (!owner) return false;
  const Coroutine child = scheduler->Start(*owner, std::move(routine));
  if (!scheduler->IsRunning(child)) return false;  // it ended at once: go on without waiting
  RoutineWait& wait = awaiting.promise().wait;
  wait = RoutineWait{};
  wait.kind = RoutineWait::Kind::Routine;
  wait.routineId = child.id;
  return true;
}

namespace {
routine_detail::WaitAwaiter MakeWait(RoutineWait::Kind kind, double seconds = 0.0) {
  RoutineWait wait;
  wait.kind = kind;
  wait.seconds = seconds;
  return routine_detail::WaitAwaiter{std::move(wait)};
}
}  // namespace

routine_detail::WaitAwaiter WaitForSeconds(float seconds) {
  return MakeWait(RoutineWait::Kind::ScaledSeconds, seconds);
}
routine_detail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
  return MakeWait(RoutineWait::Kind::RealtimeSeconds, seconds);
}
routine_detail::WaitAwaiter NextFrame() { return MakeWait(RoutineWait::Kind::NextFrame); }
routine_detail::WaitAwaiter WaitForFixedUpdate() { return MakeWait(RoutineWait::Kind::FixedUpdate); }
routine_detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
  auto awaiter = MakeWait(RoutineWait::Kind::Until);
  awaiter.wait.predicate = std::move(predicate);
  return awaiter;
}
routine_detail::WaitAwaiter WaitWhile(std::function<bool()> predicate) {
  return WaitUntil([predicate = std::move(predicate)] { return !predicate(); });
}

// Frees the frames of routines that have not finished; End has cleared the handle of the others.
Scheduler::~Scheduler() {
  for (auto& task : tasks_) {
    if (task->routine) task->routine.destroy();
  }
}

Scheduler::Task& Scheduler::Add(Task task) {
  task.id = nextId_++;
  tasks_.push_back(std::make_unique<Task>(std::move(task)));
  return *tasks_.back();
}

Scheduler::Task* Scheduler::Find(uint64_t id) {
  for (auto& task : tasks_) {
    if (task->id == id) return task.get();
  }
  return nullptr;
}

Coroutine Scheduler::Start(Behaviour& owner, Routine routine) {
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  Task task;
  task.owner = Ref<Behaviour>(&owner);
  task.routine = handle;
  Task& added = Add(std::move(task));
  // Set before the first resume, because await_suspend looks the parent up through them if the
  // routine awaits another one right away.
  handle.promise().scheduler = this;
  handle.promise().id = added.id;
  const uint64_t id = added.id;
  Resume(added);
  return Coroutine{id};
}

void Scheduler::Resume(Task& task) {
  if (task.ended || !task.routine) return;
  task.executing = true;
  // A count, not a flag, because a resumed routine can start another one; while it is above zero
  // Collect erases nothing.
  ++depth_;
  task.routine.resume();
  --depth_;
  // The routine may have started others, which can move tasks_ but never a Task itself.
  task.executing = false;
  if (task.ended || task.routine.done()) {
    End(task);
    return;
  }
  RoutineWait& wait = task.routine.promise().wait;
  task.suspendedFrame = time_.frameCount;
  // The deadline counts from the moment of suspension: a wait of 0.5 begun at time 10 is due at
  // 10.5.
  if (wait.kind == RoutineWait::Kind::ScaledSeconds) task.deadline = time_.time + wait.seconds;
  if (wait.kind == RoutineWait::Kind::RealtimeSeconds) task.deadline = time_.unscaledTime + wait.seconds;
  if (wait.kind == RoutineWait::Kind::Routine && !IsRunning(Coroutine{wait.routineId})) {
    wait.kind = RoutineWait::Kind::NextFrame;  // the awaited routine is already over
  }
}

// A frame may be destroyed only while suspended, so a routine that stops itself is just flagged
// and Resume finishes the job. Calling this again on an ended task wakes no waiter twice, since
// the handle is already empty.
void Scheduler::End(Task& task) {
  if (task.executing) {
    task.ended = true;  // destroyed once it has suspended (Resume sees the flag)
    return;
  }
  const bool wasRoutine = static_cast<bool>(task.routine);
  if (task.routine) {
    task.routine.destroy();
    task.routine = {};
  }
  task.ended = true;
  if (wasRoutine) ResumeWaitersOf(task.id);
}

void Scheduler::ResumeWaitersOf(uint64_t endedId) {
  // A parent waiting on a routine goes on in the same frame the routine ends.
  for (size_t i = 0; i < tasks_.size(); ++i) {
    // Looked up by index on each turn, because Resume can start routines and so grow tasks_, which
    // would invalidate iterators.
    Task& task = *tasks_[i];
    if (task.ended || !task.routine || task.executing) continue;
    const RoutineWait& wait = task.routine.promise().wait;
    if (wait.kind == RoutineWait::Kind::Routine && wait.routineId == endedId) Resume(task);
  }
}

void Scheduler::Stop(Coroutine coroutine) {
  if (Task* task = Find(coroutine.id); task && !task->isCall) End(*task);
}

// A parent awaiting a routine was added before it, so the parent is ended first here and the end
// of its child does not wake it.
void Scheduler::StopAll(const Behaviour& owner) {
  for (size_t i = 0; i < tasks_.size(); ++i) {
    Task& task = *tasks_[i];
    if (!task.isCall && !task.ended && task.owner.Get() == &owner) End(task);
  }
}

bool Scheduler::IsRunning(Coroutine coroutine) const {
  for (const auto& task : tasks_) {
    if (task->id == coroutine.id) return !task->isCall && !task->ended && task->routine;
  }
  return false;
}

void Scheduler::Invoke(Behaviour& owner, std::string_view methodName, float delay, float repeatRate) {
  if (!FindMethodOf(owner, methodName)) {
    const TypeInfo* type = owner.typeInfo();
    LogError("Trying to Invoke method: " + (type ? type->name : std::string("?")) + "." +
             std::string(methodName) + " couldn't be called.");
    return;
  }
  Task task;
  task.owner = Ref<Behaviour>(&owner);
  task.isCall = true;
  task.methodName = std::string(methodName);
  task.deadline = time_.time + delay;
  task.repeatRate = repeatRate;
  Add(std::move(task));
}

// Only flags the calls; erasing here would shift the list under a RunDue that is calling the
// method.
void Scheduler::CancelInvoke(const Behaviour& owner, std::string_view methodName) {
  for (auto& task : tasks_) {
    if (task->isCall && task->owner.Get() == &owner &&
        (methodName.empty() || task->methodName == methodName)) {
      task->ended = true;
    }
  }
}

bool Scheduler::IsInvoking(const Behaviour& owner, std::string_view methodName) const {
  for (const auto& task : tasks_) {
    if (task->isCall && !task->ended && task->owner.Get() == &owner &&
        (methodName.empty() || task->methodName == methodName)) {
      return true;
    }
  }
  return false;
}

// Fixed steps ignore the frame check, so a routine can advance once per step even when one frame
// has several. Otherwise a later frame is required: suspended in frame 7, a routine is due in
// frame 8 at the earliest, even for a wait of zero seconds.
bool Scheduler::IsRoutineDue(const Task& task, bool fixedStep) const {
  const RoutineWait& wait = task.routine.promise().wait;
  if (fixedStep) return wait.kind == RoutineWait::Kind::FixedUpdate;
  if (time_.frameCount <= task.suspendedFrame) return false;
  switch (wait.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::NextFrame: return true;
    case RoutineWait::Kind::ScaledSeconds: return time_.time + kTimeTolerance >= task.deadline;
    case RoutineWait::Kind::RealtimeSeconds: return time_.unscaledTime + kTimeTolerance >= task.deadline;
    case RoutineWait::Kind::Until: return !wait.predicate || wait.predicate();
    case RoutineWait::Kind::FixedUpdate: return false;
    case RoutineWait::Kind::Routine: return !const_cast<Scheduler*>(this)->IsRunning(Coroutine{wait.routineId});
  }
  return false;
}

void Scheduler::RunCall(Task& task) {
  Behaviour* owner = task.owner.Get();
  if (!owner || owner->IsDestroyPending()) {
    task.ended = true;
    return;
  }
  if (time_.time + kTimeTolerance < task.deadline) return;
  // Settled before the method runs, so it may cancel or re-invoke itself. The next deadline builds
  // on the old one, not on the current time: deadline 1.0 with rate 0.5, reached at 1.7, becomes
  // 1.5, and that late call follows on the next pass.
  if (task.repeatRate > 0.0f) {
    task.deadline += task.repeatRate;
  } else {
    task.ended = true;
  }
  if (const MethodInfo* method = FindMethodOf(*owner, task.methodName)) method->invoke(*owner, {});
}

void Scheduler::RunDue() {
  // Fixed before the loop, so tasks added during the pass wait for the next one.
  const size_t count = tasks_.size();
  for (size_t i = 0; i < count; ++i) {
    Task& task = *tasks_[i];
    if (task.ended) continue;
    if (task.isCall) {
      RunCall(task);
    } else if (Behaviour* owner = task.owner.Get(); !owner || owner->IsDestroyPending()) {
      End(task);
    } else if (!task.executing && IsRoutineDue(task, false)) {
      Resume(task);
    }
  }
  Collect();
}

void Scheduler::RunFixedStep() {
  const size_t count = tasks_.size();
  for (size_t i = 0; i < count; ++i) {
    Task& task = *tasks_[i];
    if (!task.ended && !task.isCall && !task.executing && task.routine && IsRoutineDue(task, true)) {
      Resume(task);
    }
  }
  Collect();
}

void Scheduler::Collect() {
  if (depth_ > 0) return;
  std::erase_if(tasks_, [](const std::unique_ptr<Task>& task) { return task->ended && !task->executing; });
}

// Includes routines that are waiting; leaves out calls and routines already flagged as ended.
size_t Scheduler::routineCount() const {
  size_t count = 0;
  for (const auto& task : tasks_) count += (!task->isCall && !task->ended) ? 1 : 0;
  return count;
}

}  // namespace engine
