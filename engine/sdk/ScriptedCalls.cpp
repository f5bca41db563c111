#include "engine/sdk/ScriptedCalls.h"

#include "engine/runtime/Runtime.h"
#include "engine/time/TimeState.h"

namespace engine {

void ScriptedCalls::Enter(std::string_view call) {
  journal_.emplace_back(call);
  if (script_.Throws(call)) throw SdkError(std::string(call) + " threw (as the services file asks)");
}

void ScriptedCalls::Answer(std::string_view call, std::function<void()> answer) {
  if (script_.NeverAnswers(call)) return;
  PostToMainLoopAfter(runtime_, script_.answerSeconds, std::move(answer));
}

namespace {
// Re-posts itself every frame until it is due, so the main loop stays the one way in.
struct DueCallback {
  Runtime* runtime;
  double due;
  std::function<void()> callback;

  void operator()() const {
    if (runtime->time.unscaledTime + 1e-9 < due) {
      runtime->PostToMainLoop(*this);
      return;
    }
    callback();
  }
};
}  // namespace

void PostToMainLoopAfter(Runtime& runtime, double seconds, std::function<void()> callback) {
  runtime.PostToMainLoop(DueCallback{&runtime, runtime.time.unscaledTime + seconds, std::move(callback)});
}

}  // namespace engine
