#pragma once
// AnalyticsSdk: the analytics side of the analytics, remote-configuration and crash-reporting
// SDK, shaped by what the game asks of it: the dependency check, the default app object, the
// collection switch and events with ordered, typed parameters. Every answer comes on a later
// frame through the main loop, never inside the call.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdaterequired,
  UnavailableOther,
};
const char* DependencyStatusName(DependencyStatus status);  // "Available", "UnavailableMissing"...

struct AnalyticsParameter {
  std::string name;
  std::variant<int64_t, double, std::string> value;
};

class AnalyticsSdk {
 public:
  virtual ~AnalyticsSdk() = default;

  // Checks (and on a phone, fixes) what the SDK needs; answers once with the outcome.
  virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
  // False when the SDK failed to create its default app object.
  virtual bool HasDefaultApp() const = 0;
  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;

  // Events keep their parameters in the order given. Nothing is sent while collection is off.
  virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
  void LogEvent(std::string_view name) { LogEvent(name, {}); }
  void LogEvent(std::string_view name, std::string_view parameterName, std::string_view value) {
    LogEvent(name, {AnalyticsParameter{std::string(parameterName), std::string(value)}});
  }
};

}  // namespace engine
