#pragma once
// LocalAnalytics: the analytics SDK on this machine. Events are kept in memory (events()) and
// appended to a JSON-lines file, one line per event with its name and typed parameters in order:
//   {"name":"level_start","parameters":[{"name":"level_name","type":"string","value":"Lv1"}]}
// Parameter types are "int", "double" and "string". Without a file path only memory keeps them.
// The dependency check and the default app follow the analytics settings.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/ScriptedCalls.h"

namespace engine {

struct RecordedEvent {
  std::string name;
  std::vector<AnalyticsParameter> parameters;
};

class LocalAnalytics final : public AnalyticsSdk {
 public:
  // `settings` (read live) and `calls` (shared by the SDK's three sides) must outlive this.
  // `eventsFilePath` may be empty.
  LocalAnalytics(const AnalyticsSettings& settings, ScriptedCalls& calls, std::string eventsFilePath);
  ~LocalAnalytics() override;
  LocalAnalytics(const LocalAnalytics&) = delete;
  LocalAnalytics& operator=(const LocalAnalytics&) = delete;

  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
  bool HasDefaultApp() const override { return settings_.defaultApp; }
  void SetAnalyticsCollectionEnabled(bool enabled) override;
  using AnalyticsSdk::LogEvent;
  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;

  bool collectionEnabled() const { return collectionEnabled_; }
  const std::vector<RecordedEvent>& events() const { return events_; }
  const std::string& eventsFilePath() const { return eventsFilePath_; }

  // The file line of one event (without the line break).
  static std::string ToJsonLine(const RecordedEvent& event);

 private:
  const AnalyticsSettings& settings_;
  ScriptedCalls& calls_;
  std::string eventsFilePath_;
  std::FILE* eventsFile_ = nullptr;
  bool collectionEnabled_ = true;
  std::vector<RecordedEvent> events_;
};

}  // namespace engine
