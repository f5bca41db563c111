#pragma once
// LocalRemoteConfig: remote configuration on this machine. The "service" is the analytics
// settings' remoteValues: a fetch takes them (and fails, as offline, when there are none), an
// activation makes them the values read. With remoteValuesUrl set, a fetch asks that address
// through the HTTP client instead, for a JSON object of key: value (a failed transfer, an
// error status or another body fails the fetch). Defaults are kept as text, as the service
// would.
#include <map>
#include <optional>
#include <string>

#include "engine/sdk/RemoteConfigSdk.h"
#include "engine/sdk/ScriptedCalls.h"

namespace engine {

class LocalRemoteConfig final : public RemoteConfigSdk {
 public:
  // `settings` (read live) and `calls` (shared by the SDK's three sides) must outlive this.
  LocalRemoteConfig(const AnalyticsSettings& settings, ScriptedCalls& calls) : settings_(settings), calls_(calls) {}

  void SetDefaultsAsync(std::map<std::string, ConfigDefault> defaults,
                        std::function<void(SdkTaskResult)> done) override;
  void FetchAsync(double cacheExpirationSeconds, std::function<void(SdkTaskResult)> done) override;
  void ActivateAsync(std::function<void(SdkTaskResult)> done) override;
  ConfigValue GetValue(std::string_view key) const override;

 private:
  // Applies a task's effect when it answers; returns the error that fails it, if any.
  using Apply = std::function<std::optional<std::string>()>;
  // Answers `call` with its scripted fault, or with what `apply` returns.
  void Finish(std::string_view call, std::function<void(SdkTaskResult)> done, Apply apply);
  void FetchFromUrl(std::function<void(SdkTaskResult)> done);

  const AnalyticsSettings& settings_;
  ScriptedCalls& calls_;
  std::map<std::string, std::string, std::less<>> defaults_;
  std::map<std::string, std::string, std::less<>> fetched_;
  std::map<std::string, std::string, std::less<>> active_;
};

}  // namespace engine
