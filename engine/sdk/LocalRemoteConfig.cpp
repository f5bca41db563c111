/*
 * Holds configuration as text in three tables and converts it when it is read. SetDefaultsAsync
 * fills defaults_, FetchAsync fills fetched_ from a URL or from the settings, and ActivateAsync
 * copies fetched_ into active_. GetValue looks in active_ first and then in defaults_, so fetched
 * values stay invisible until they are activated. Each table is merged key by key and keeps keys
 * that a later call leaves out.
 */
#include "engine/sdk/LocalRemoteConfig.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/UrlForLog.h"

namespace engine {

namespace {
std::string ToText(const ConfigDefault& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        // Without this branch a bool would reach std::to_string and become "1" or "0".
        if constexpr (std::is_same_v<V, bool>) return v ? "true" : "false";
        else if constexpr (std::is_same_v<V, std::string>) return v;
        else if constexpr (std::is_same_v<V, double>) {
          std::ostringstream text;
          // 17 significant digits let any double survive the trip through text: 0.1 becomes
          // "0.10000000000000001" and parses back to the same value. std::to_string would keep
          // only six decimals.
          text.precision(17);
          text << v;
          return text.str();
        } else return std::to_string(v);
      },
      value);
}

template <class N>
bool ParseWhole(const std::string& text, N& out) {
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, out);
  // The whole text must be used up, so "12abc" fails, and so does "12.5" when N is an integer.
  // from_chars also takes no leading space or plus sign and ignores the locale.
  return error == std::errc() && stop == end;
}
}  // namespace

int64_t ConfigValue::LongValue() const {
  int64_t value = 0;
  // Integers are tried first because a double holds whole numbers exactly only up to 2^53. Empty
  // text reads as 0 without a warning.
  if (text.empty() || ParseWhole(text, value)) return value;
  double number = 0.0;
  if (ParseWhole(text, number)) {
    // 2^63 is exact as a double; every finite double below it and at or above -2^63 fits.
    constexpr double kLimit = 9223372036854775808.0;
    // The range is checked before the cast, since casting NaN or an out-of-range double is
    // undefined. The cast cuts toward zero: "12.7" gives 12, and "1e3" gives 1000.
    if (std::isfinite(number) && number >= -kLimit && number < kLimit) return static_cast<int64_t>(number);
    LogWarning("Remote value '" + text + "' does not fit a 64-bit integer; the default '" + defaultText +
               "' is read");
    return ConfigValue{defaultText, ConfigValueSource::Default, defaultText}.LongValue();
  }
  LogWarning("Remote value '" + text + "' is not a number; it reads as 0");
  return 0;
}

double ConfigValue::DoubleValue() const {
  double value = 0.0;
  if (text.empty() || ParseWhole(text, value)) return value;
  LogWarning("Remote value '" + text + "' is not a number; it reads as 0");
  return 0.0;
}

// The match is exact and case-sensitive: "True", "yes" and "2" read as false, with no warning.
bool ConfigValue::BooleanValue() const { return text == "true" || text == "1"; }

void LocalRemoteConfig::Finish(std::string_view call, std::function<void(SdkTaskResult)> done, Apply apply) {
  calls_.Answer(call, [this, call = std::string(call), done = std::move(done), apply = std::move(apply)] {
    std::optional<std::string> error;
    // The fault is looked up when the answer runs, and a faulted call skips apply, so the tables
    // stay as they were.
    if (auto fault = calls_.FaultOf(call)) error = fault->message;
    else error = apply();
    done(error ? SdkTaskResult{true, *error} : SdkTaskResult{});
  });
}

void LocalRemoteConfig::SetDefaultsAsync(std::map<std::string, ConfigDefault> defaults,
                                         std::function<void(SdkTaskResult)> done) {
  calls_.Enter("SetDefaultsAsync");
  Finish("SetDefaultsAsync", std::move(done), [this, defaults = std::move(defaults)]() -> std::optional<std::string> {
    // This runs with the answer, so a GetValue made straight after the call doesn't see the new
    // defaults yet.
    for (const auto& [key, value] : defaults) defaults_[key] = ToText(value);
    return std::nullopt;
  });
}

void LocalRemoteConfig::FetchAsync(double /*cacheExpirationSeconds*/, std::function<void(SdkTaskResult)> done) {
  calls_.Enter("FetchAsync");
  // The cache age is ignored, so each call fetches anew. A faulted call takes the Finish path even
  // with a URL set, which reports the fault without sending a request.
  if (!settings_.remoteValuesUrl.empty() && !calls_.FaultOf("FetchAsync")) {
    FetchFromUrl(std::move(done));
    return;
  }
  Finish("FetchAsync", std::move(done), [this]() -> std::optional<std::string> {
    // No service to ask: the fetch fails as it does without a connection.
    if (!settings_.remoteValues) return "the remote configuration could not be reached (no remote values are set)";
    for (const auto& [key, value] : *settings_.remoteValues) fetched_[key] = value;
    return std::nullopt;
  });
}

void LocalRemoteConfig::FetchFromUrl(std::function<void(SdkTaskResult)> done) {
  const std::string url = settings_.remoteValuesUrl;
  // The lambda is mutable so that done can be moved on into the answer.
  Http().Get(url, [this, url, done = std::move(done)](const HttpResult& result) mutable {
    std::optional<std::string> error;
    if (!result.succeeded()) {
      error = "the remote configuration could not be fetched from " + UrlForLog(url) + ": " +
              (result.error.empty() ? "HTTP status " + std::to_string(result.status) : result.error);
    } else {
      std::string problem;
      // Values are merged only once the whole body has parsed; an unreadable body leaves fetched_
      // unchanged and its problem goes into the error.
      if (auto values = RemoteValuesFromJson(result.body, problem)) {
        for (const auto& [key, value] : *values) fetched_[key] = value;
      } else {
        error = "the remote configuration from " + UrlForLog(url) + " can't be read: " + problem;
      }
    }
    // Finish isn't used here because the outcome is already known and the values are already
    // merged; only the reply remains to be delivered.
    calls_.Answer("FetchAsync", [done = std::move(done), error = std::move(error)] {
      done(error ? SdkTaskResult{true, *error} : SdkTaskResult{});
    });
  });
}

void LocalRemoteConfig::ActivateAsync(std::function<void(SdkTaskResult)> done) {
  calls_.Enter("ActivateAsync");
  Finish("ActivateAsync", std::move(done), [this]() -> std::optional<std::string> {
    // fetched_ is copied, not emptied, so activating again without a new fetch changes nothing.
    for (const auto& [key, value] : fetched_) active_[key] = value;
    return std::nullopt;
  });
}

ConfigValue LocalRemoteConfig::GetValue(std::string_view key) const {
  const auto byDefault = defaults_.find(key);
  const std::string defaultText = byDefault != defaults_.end() ? byDefault->second : "";
  // The default's text travels along with a remote value so that LongValue can refer to it. With
  // default "5" and active "8", the text is "8" and defaultText is "5".
  if (auto it = active_.find(key); it != active_.end()) return ConfigValue{it->second, ConfigValueSource::Remote, defaultText};
  if (byDefault != defaults_.end()) return ConfigValue{defaultText, ConfigValueSource::Default, defaultText};
  return ConfigValue{};
}

}  // namespace engine
