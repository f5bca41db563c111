/*
 * Sends level events to the analytics SDK, gated on FirebaseInit. The public Track methods differ
 * only in the event name and the debug line; they all go through Send, which does the readiness
 * check and the sending. Nothing is kept between calls.
 */
#include "game/services/EventTracker.h"

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/sdk/SdkModule.h"
#include "game/services/FirebaseInit.h"
#include "engine/scene/InstanceClaim.h"
#include "engine/scene/InstanceRegistry.h"

namespace game {

using namespace engine;

EventTracker* EventTracker::Instance() { return Instances().Get<EventTracker>(); }

void EventTracker::Awake() {
  engine::ClaimInstance(*this, {engine::SecondCopy::RemovesItsObject, engine::InstanceLifetime::AcrossScenes});
}

bool EventTracker::Send(const std::string& event, const std::string& levelName) {
  const FirebaseInit* firebase = FirebaseInit::Instance();
  // Asked anew on each call, so events begin to pass as soon as the start succeeds; before that
  // the SDK is not touched.
  if (!firebase || !firebase->isFirebaseReady) return false;
  AnalyticsSdk& analytics = Sdk().analytics();
  analytics.LogEvent(event, "level_name", levelName);
  // The level also goes into the event's name: "level_fail" on "Lv12" gives "level_fail_Lv12",
  // which can be counted without filtering by parameter.
  analytics.LogEvent(event + "_" + levelName);
  return true;
}

void EventTracker::SendWithDebugLine(const std::string& event, const std::string& levelName) {
  // Written only for events that were handed to the SDK, so a dropped event leaves no line.
  if (Send(event, levelName)) LogInfo("Event: " + event + "_" + levelName);
}

void EventTracker::TrackLevelStart(const std::string& levelName) { SendWithDebugLine("level_start", levelName); }
void EventTracker::TrackLevelComplete(const std::string& levelName) { SendWithDebugLine("level_complete", levelName); }
void EventTracker::TrackLevelFail(const std::string& levelName) { SendWithDebugLine("level_fail", levelName); }
// The event is named level_exit, not after the method.
void EventTracker::TrackExitFromHome(const std::string& levelName) { SendWithDebugLine("level_exit", levelName); }

void EventTracker::TrackUseHint(const std::string& levelName) {
  if (Send("use_hint", levelName)) LogInfo("Event: use_hint, level_name: " + levelName);
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<EventTracker>("EventTracker")
                                               .Base<Behaviour>()
                                               .Method("TrackLevelStart", &EventTracker::TrackLevelStart)
                                               .Method("TrackLevelComplete", &EventTracker::TrackLevelComplete)
                                               .Method("TrackLevelFail", &EventTracker::TrackLevelFail)
                                               .Method("TrackUseHint", &EventTracker::TrackUseHint)
                                               .Method("TrackExitFromHome", &EventTracker::TrackExitFromHome);
}  // namespace

}  // namespace game
