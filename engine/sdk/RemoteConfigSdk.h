#pragma once
// RemoteConfigSdk: the remote-configuration side of the analytics SDK: defaults, fetch,
// activation and typed reads. Values are kept as text, as the service sends them; a typed read
// converts. Every task answers once, on a later frame.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/sdk/SdkTask.h"

namespace engine {

enum class ConfigValueSource { Static, Default, Remote };

// One value as read: from the activated remote values, else the defaults, else empty (Static).
struct ConfigValue {
  std::string text;
  ConfigValueSource source = ConfigValueSource::Static;
  std::string defaultText;  // the key's default, also under a remote value ("" without one)

  // A text that is not a whole number (or a number) logs a warning and reads 0. A number that
  // no 64-bit integer holds (1e30, inf, nan) logs a warning and reads the key's default.
  int64_t LongValue() const;
  double DoubleValue() const;
  // "true" and "1" read true, anything else false.
  bool BooleanValue() const;
  const std::string& StringValue() const { return text; }
};

using ConfigDefault = std::variant<int64_t, double, bool, std::string>;

class RemoteConfigSdk {
 public:
  virtual ~RemoteConfigSdk() = default;

  virtual void SetDefaultsAsync(std::map<std::string, ConfigDefault> defaults,
                                std::function<void(SdkTaskResult)> done) = 0;
  // Asks the service for its values; with a cache expiry of 0 it always asks.
  virtual void FetchAsync(double cacheExpirationSeconds, std::function<void(SdkTaskResult)> done) = 0;
  // Makes the last fetched values the ones read.
  virtual void ActivateAsync(std::function<void(SdkTaskResult)> done) = 0;
  virtual ConfigValue GetValue(std::string_view key) const = 0;
};

}  // namespace engine
