/*
 * Loads a script file into a time-sorted list of contact events and plays it back against a clock.
 * Load logs any failure to open, parse or validate and gives nullopt, so no partly valid script is
 * played. Feed walks the list once, handing due events to the injector.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/input/InputScriptReader.h"

namespace engine {

InputScript::InputScript(std::string path, std::vector<ScriptedContact> contacts)
    : path_(std::move(path)), events_(std::move(contacts)) {
  // Feed stops at the first event not yet due, so the list must be in time order; a drag's moves
  // can run past the start of the next step in the file.
  std::ranges::stable_sort(events_, {}, &ScriptedContact::time);
}

std::optional<InputScript> InputScript::Load(const std::string& path) {
  std::ifstream file(path);
  if (!file) {
    LogError(path + ": cannot open the input script; check the path given to --input");
    return std::nullopt;
  }
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(file);
  } catch (const nlohmann::json::exception& error) {  // a syntax error, or a number no double holds
    LogError(path + ": not valid JSON (" + error.what() + ")");
    return std::nullopt;
  }
  InputScriptReader reader(path);
  std::vector<ScriptedContact> contacts = reader.Read(document);
  if (!reader.problems().empty()) {
    for (const std::string& problem : reader.problems()) LogError(problem);
    return std::nullopt;
  }
  return InputScript(path, std::move(contacts));
}

void InputScript::Feed(InputInjector& injector, double unscaledTime,
                       const WorldToScreen& worldToScreen) {
  // With events at 0.5, 1.0 and 2.0, a time of 1.2 handles the first two and leaves nextEvent_ at
  // 2, where the next call resumes.
  for (; nextEvent_ < events_.size() && events_[nextEvent_].time <= unscaledTime; ++nextEvent_) {
    const ScriptedContact& event = events_[nextEvent_];
    Vector2 screen = event.point;
    if (event.world) {
      if (!worldToScreen) {
        // Once per step: a drag would otherwise repeat it for every move.
        if (event.step != lastSkippedStep_) {
          LogError(path_ + ": step " + std::to_string(event.step) +
                   " is in world units but nothing converts them to the screen; skipped");
          lastSkippedStep_ = event.step;
        }
        // The loop still advances nextEvent_, so a skipped event is used up and Finished() can
        // become true.
        continue;
      }
      screen = worldToScreen(Vector3(event.point));
    }
    switch (event.kind) {
      case ScriptedContact::Kind::Down: injector.Down(screen, event.fingerId); break;
      case ScriptedContact::Kind::Move: injector.Move(screen, event.fingerId); break;
      case ScriptedContact::Kind::Up: injector.Up(screen, event.fingerId); break;
    }
  }
}

}  // namespace engine
