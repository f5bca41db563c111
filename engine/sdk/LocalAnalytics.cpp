/*
 * Records analytics events in memory and, when a file could be opened, as one JSON line each.
 * LogEvent builds the record, writes its line through ToJsonLine and then stores it, so a failed
 * write still leaves the event in memory. The dependency check and the collection switch go
 * through the shared scripted calls, which journal them and may throw, while LogEvent bypasses
 * these.
 */
#include "engine/sdk/LocalAnalytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  // Reached only by a value outside the enumerators; the switch has no default, so compilers can
  // warn when a new one is not handled.
  return "UnavailableOther";
}

LocalAnalytics::LocalAnalytics(const AnalyticsSettings& settings, ScriptedCalls& calls, std::string eventsFilePath)
    : settings_(settings), calls_(calls), eventsFilePath_(std::move(eventsFilePath)) {
  if (eventsFilePath_.empty()) return;
  // Append mode keeps the lines of earlier runs. If opening fails, eventsFile_ stays null, which
  // LogEvent and the destructor both check.
  eventsFile_ = std::fopen(eventsFilePath_.c_str(), "ab");
  if (!eventsFile_) {
    LogError("Analytics events can't be written to '" + eventsFilePath_ + "'; they are kept in memory only");
  }
}

LocalAnalytics::~LocalAnalytics() {
  if (eventsFile_) std::fclose(eventsFile_);
}

void LocalAnalytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  calls_.Enter("CheckAndFixDependenciesAsync");
  // The status is read when the answer runs, so a settings change made during the delay is still
  // seen.
  calls_.Answer("CheckAndFixDependenciesAsync",
                [this, done = std::move(done)] { done(settings_.dependencyStatus); });
}

void LocalAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
  calls_.Enter("SetAnalyticsCollectionEnabled");
  collectionEnabled_ = enabled;
}

void LocalAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  // While collection is off an event is dropped from memory as well as from the file, and is not
  // caught up later.
  if (!collectionEnabled_) return;
  RecordedEvent event{std::string(name), parameters};
  if (eventsFile_) {
    const std::string line = ToJsonLine(event) + "\n";
    // Flushed per event: the file is what a tester watches while the game runs.
    if (std::fwrite(line.data(), 1, line.size(), eventsFile_) != line.size() || std::fflush(eventsFile_) != 0) {
      LogError("Analytics event '" + event.name + "' could not be written to '" + eventsFilePath_ + "'");
    }
  }
  // Moved last, because the line and the error message above still read the event.
  events_.push_back(std::move(event));
}

std::string LocalAnalytics::ToJsonLine(const RecordedEvent& event) {
  // Created explicitly as an array so that an event without parameters writes [] rather than null.
  nlohmann::ordered_json parameters = nlohmann::ordered_json::array();
  for (const AnalyticsParameter& parameter : event.parameters) {
    nlohmann::ordered_json entry;
    entry["name"] = parameter.name;
    std::visit(
        [&entry](const auto& value) {
          using V = std::decay_t<decltype(value)>;
          // The type is written beside the value so a reader can tell the stored kind: an int64_t
          // 5 gives "type":"int","value":5.
          entry["type"] = std::is_same_v<V, int64_t> ? "int" : std::is_same_v<V, double> ? "double" : "string";
          entry["value"] = value;
        },
        parameter.value);
    parameters.push_back(std::move(entry));
  }
  // The ordered variant keeps insertion order, so name comes before parameters. The dump is
  // compact and escapes line breaks inside strings, which keeps each event on one line.
  nlohmann::ordered_json line;
  line["name"] = event.name;
  line["parameters"] = std::move(parameters);
  // Invalid UTF-8 in a name is written replaced rather than failing the whole line.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace engine
