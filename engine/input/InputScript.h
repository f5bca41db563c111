#pragma once
// InputScript: the tester's scripted input (`--input FILE`), a JSON list of timed presses,
// moves, releases, taps and drags; docs/input-script.md describes the format. Load checks the
// whole file and expands drags; Feed then plays the steps through the same injector the
// platform uses, so a script drives exactly the path a finger does.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/InputInjector.h"
#include "engine/input/ScriptedContact.h"

namespace engine {

class InputScript {
 public:
  // Converts a point in world units to screen pixels (bottom-left origin) at play time, so a
  // world step follows the camera as it is when the step is due.
  using WorldToScreen = std::function<Vector2(Vector3 world)>;

  // Logs every problem with the file, step number (from 1) and field, and gives nullopt if
  // there is any.
  static std::optional<InputScript> Load(const std::string& path);

  // Queues, in time order, every event due by `unscaledTime` (seconds since the start) that was
  // not queued yet. A world step without a conversion is logged and skipped.
  void Feed(InputInjector& injector, double unscaledTime, const WorldToScreen& worldToScreen);
  bool Finished() const { return nextEvent_ == events_.size(); }

 private:
  InputScript(std::string path, std::vector<ScriptedContact> contacts);

  std::string path_;
  std::vector<ScriptedContact> events_;  // sorted by time; ties keep file order
  std::size_t nextEvent_ = 0;
  int lastSkippedStep_ = 0;
};

}  // namespace engine
