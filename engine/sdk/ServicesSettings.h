#pragma once
// ServicesSettings: how the SDK stand-ins behave, read from the services file (`--services
// FILE`, default assets/config/services.json; docs/services.md describes every key). The
// stand-ins read these settings live, so a test scripts an outcome by changing them.
//
// Defaults (a key left out): every call succeeds and answers on the next frame; the analytics
// dependencies are available with a default app; there are no remote values, so a fetch fails
// as it does offline; no consent form is required and a shown form waits for the person;
// rewarded videos and interstitials are available from initialisation on, last 5 s and wait
// for the person to close them; no paid impressions.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/sdk/AdMediationSdk.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/ConsentSdk.h"
#include "engine/sdk/SdkTask.h"

namespace engine {

// What happens to the calls of one SDK, by call name ("FetchAsync", "Update"...).
struct SdkCallScript {
  double answerSeconds = 0.0;                // unscaled seconds before an answer (at least a frame)
  std::map<std::string, SdkFault> faultIn;   // calls that answer with this fault
  std::vector<std::string> throwIn;          // calls that throw SdkError
  std::vector<std::string> neverAnswer;      // calls whose answer never comes

  std::optional<SdkFault> FaultOf(std::string_view call) const;
  bool Throws(std::string_view call) const;
  bool NeverAnswers(std::string_view call) const;
};

struct AnalyticsSettings {
  SdkCallScript calls;
  DependencyStatus dependencyStatus = DependencyStatus::Available;
  bool defaultApp = true;
  // The service's values, as text; absent means no connection: a fetch fails.
  std::optional<std::map<std::string, std::string>> remoteValues;
  // When set, a fetch asks this http(s) address instead, for a JSON object of key: value.
  std::string remoteValuesUrl;
};

enum class ConsentAnswer { Ask, Accept, Decline };

struct ConsentSettings {
  SdkCallScript calls;
  bool formRequired = false;                  // where the debug geography does not decide
  ConsentAnswer answer = ConsentAnswer::Ask;  // Ask: the form waits for the person
  std::string acceptedString = "2~2878~dv.";  // the Additional Consent string of each answer
  std::string declinedString = "2~~dv.2878";
  bool privacyOptionsRequired = false;
  // What the game puts in its consent request; off unless set.
  ConsentDebugSettings requestDebugSettings;
};

struct MobileAdsSettings {
  SdkCallScript calls;
};

// How a shown ad ends. Ask: the person closes it (a rewarded video closed before its countdown
// ends earns nothing). Watch: it plays out and closes itself. CloseEarly: it closes itself
// halfway. (An ad that fails to show, or never answers, is a matter of the call script.)
enum class AdOutcome { Ask, Watch, CloseEarly };

struct AdFormatSettings {
  // [seconds since the package was initialised, available], in time order: each entry holds
  // until the next.
  std::vector<std::pair<double, bool>> availability{{0.0, true}};
  double seconds = 5.0;
  AdOutcome outcome = AdOutcome::Ask;

  bool AvailableAt(double secondsSinceInit) const;
};

struct PaidImpressionSettings {
  bool raised = false;            // a paid impression follows every shown ad
  std::optional<AdValue> value;   // absent: the impression comes without a value
};

struct MediationSettings {
  SdkCallScript calls;
  AdFormatSettings rewarded;
  AdFormatSettings interstitial;
  PaidImpressionSettings paidImpression;
};

struct ServicesSettings {
  AnalyticsSettings analytics;
  ConsentSettings consent;
  MobileAdsSettings mobileAds;
  MediationSettings mediation;
};

// A JSON object of remote values (numbers, true or false, strings) as the text each is read
// from; nullopt with `problem` set when it is not one.
std::optional<std::map<std::string, std::string>> RemoteValuesFromJson(std::string_view json, std::string& problem);

// Reads settings from JSON text; every problem is logged as "<source>: <key path>: <what>" and
// that key keeps its default.
ServicesSettings ParseServicesSettings(std::string_view json, std::string_view source);
// Reads the file; a file that cannot be read logs an error and gives the defaults.
ServicesSettings LoadServicesSettings(const std::string& path);

}  // namespace engine
