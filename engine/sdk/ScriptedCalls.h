#pragma once
// ScriptedCalls: how a local SDK stand-in plays its calls by the services settings: it notes
// every call in a journal (tests read it), throws where the script says a call throws, and
// delivers answers through the main loop, on a later frame and after the scripted delay, or
// never. Answers are owned by the Runtime's main-loop queue, so none runs after the Runtime.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdk/ServicesSettings.h"

namespace engine {

class Runtime;

class ScriptedCalls {
 public:
  // `script` is read live; it must outlive this.
  ScriptedCalls(Runtime& runtime, const SdkCallScript& script) : runtime_(runtime), script_(script) {}

  // Notes `call`; throws SdkError when the script says it throws.
  void Enter(std::string_view call);
  std::optional<SdkFault> FaultOf(std::string_view call) const { return script_.FaultOf(call); }
  bool NeverAnswers(std::string_view call) const { return script_.NeverAnswers(call); }
  // Runs `answer` after the script's answer delay (and on a later frame), unless `call` never
  // answers.
  void Answer(std::string_view call, std::function<void()> answer);

  // The calls made, in order, by name.
  const std::vector<std::string>& journal() const { return journal_; }

 private:
  Runtime& runtime_;
  const SdkCallScript& script_;
  std::vector<std::string> journal_;
};

// Runs `callback` through the main loop once `seconds` of unscaled time have passed, and never
// in the frame of this call.
void PostToMainLoopAfter(Runtime& runtime, double seconds, std::function<void()> callback);

}  // namespace engine
