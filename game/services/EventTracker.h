#pragma once
// EventTracker: the level analytics. Each operation sends two events, the first with the
// parameter "level_name" and the second named after the level ("level_start" and
// "level_start_Lv3"), and writes a debug line. While FirebaseInit is not ready (or absent) the
// events are dropped, not queued.
#include <string>

#include "engine/scene/Behaviour.h"

namespace game {

class EventTracker : public engine::Behaviour {
 public:
  static EventTracker* Instance();

  void TrackLevelStart(const std::string& levelName);     // every scene change, "Home" included
  void TrackLevelComplete(const std::string& levelName);  // a won level
  void TrackLevelFail(const std::string& levelName);
  void TrackUseHint(const std::string& levelName);
  void TrackExitFromHome(const std::string& levelName);

  void Awake() override;

 private:
  // Sends `event` (with "level_name") and `event` + "_" + the level; false when not ready.
  bool Send(const std::string& event, const std::string& levelName);
  void SendWithDebugLine(const std::string& event, const std::string& levelName);
};

}  // namespace game
