/*
 * Loads keyframed clips from JSON and answers the two questions a player asks of them: where in
 * the clip a play time falls, and which events a stretch of play time passes. A static initializer
 * registers the loader with AssetDatabase, which then reaches Read through LoadClip. The clip
 * keeps no play state, so callers pass in seconds counted from the start of play and not wrapped
 * to the length.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationDataReader.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Events of at most this many loops fire in one frame; a longer jump skips the loops between.
constexpr int kMaxLoopsOfEvents = 16;

std::shared_ptr<Asset> LoadClip(AssetDatabase& assets, const std::string& path) {
  AnimationDataReader reader(assets, path);
  // Only a failed parse yields null; after that Read returns a clip even when parts of the data
  // are bad.
  const auto data = reader.Parse();
  if (!data) return nullptr;
  return AnimationClip::Read(*data, reader, "", "path");
}

[[maybe_unused]] const bool loaderRegistered = [] {
  AssetDatabase::RegisterLoader(typeid(AnimationClip), LoadClip);
  return true;
}();
}  // namespace

float AnimationClip::ClipTime(double seconds) const {
  if (length <= 0.0f) return 0.0f;
  if (!loop) return static_cast<float>(std::clamp(seconds, 0.0, double(length)));
  // With a length of 2, 5 seconds gives 1 and exactly 2 gives 0, whereas a clip that doesn't loop
  // holds 2 for both.
  return static_cast<float>(std::fmod(std::max(seconds, 0.0), double(length)));
}

void AnimationClip::FireEvents(double fromSeconds, double toSeconds, const Ref<GameObject>& receiver) const {
  if (events.empty() || toSeconds <= fromSeconds) return;
  long long firstLoop = 0;
  long long lastLoop = 0;
  if (loop && length > 0.0f) {
    firstLoop = std::max(0LL, static_cast<long long>(std::floor(fromSeconds / length)));
    lastLoop = std::max(0LL, static_cast<long long>(std::floor(toSeconds / length)));
    // With a length of 1, a jump from 0 to 100.5 looks only at passes 84 to 100.
    firstLoop = std::max(firstLoop, lastLoop - kMaxLoopsOfEvents);
  }
  for (long long pass = firstLoop; pass <= lastLoop; ++pass) {
    for (const AnimationEvent& event : events) {
      const double at = event.time + double(pass) * length;
      // With a length of 1 and an event at 0.5, going from 0.9 to 2.6 fires at 1.5 and 2.5.
      // Leaving out the start keeps an event on a frame boundary from firing twice.
      if (at <= fromSeconds || at > toSeconds) continue;
      // Looked up again for each event, because the previous event's handler may have destroyed
      // the receiver.
      GameObject* target = receiver.Get();
      if (!target) return;
      if (!target->SendMessage(event.functionName, event.argument, true)) {
        LogError("AnimationEvent '" + event.functionName + "' of '" + path() + "' has no receiver on '" +
                 target->name() + "'");
      }
    }
  }
}

std::shared_ptr<AnimationClip> AnimationClip::Read(const nlohmann::json& data, AnimationDataReader& reader,
                                                   std::string_view where, const char* targetKey) {
  auto clip = std::make_shared<AnimationClip>();
  if (!data.is_object()) {
    reader.Error(where, "expected an animation object");
    return clip;
  }
  const std::string prefix = where.empty() ? "" : std::string(where) + ".";
  if (data.contains("curves")) clip->curves = reader.ReadCurves(data["curves"], prefix + "curves", targetKey);
  if (data.contains("events")) clip->events = reader.ReadEvents(data["events"], prefix + "events");
  float end = 0.0f;
  for (const PropertyCurve& curve : clip->curves) end = std::max(end, curve.endTime());
  for (const AnimationEvent& event : clip->events) end = std::max(end, event.time);
  // If the last key is at 1.0 and the last event at 1.2, a missing length becomes 1.2. A negative
  // one becomes 0, which ClipTime answers with 0.
  clip->length = std::max(0.0f, reader.Number(data, "length", end, where));
  clip->loop = reader.Flag(data, "loop", false, where);
  return clip;
}

}  // namespace engine
