/*
 * Turns paid-impression callbacks from the mediation package into analytics events. Start connects
 * one handler for each of the two ad kinds, and both pass through Report, differing in the format
 * name and log prefix. The connections kept from Start are what OnDestroy needs to detach them.
 */
#include "game/services/AdModFirebaseLogRevenue.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/sdk/SdkModule.h"

namespace game {

using namespace engine;

void AdModFirebaseLogRevenue::Start() {
  AdMediationSdk& mediation = Sdk().mediation();
  // The lambda holds a plain this, so the connection must not outlive the component; the Ref names
  // the owner and the returned connection is kept for removal.
  interstitialConnection_ = mediation.interstitialPaid.Add(
      Ref<Object>(this),
      [this](const std::optional<AdValue>& value, const AdResponseInfo& response) { OnInterstitialPaid(value, response); });
  rewardedConnection_ = mediation.rewardedVideoPaid.Add(
      Ref<Object>(this),
      [this](const std::optional<AdValue>& value, const AdResponseInfo& response) { OnRewardedVideoPaid(value, response); });
}

void AdModFirebaseLogRevenue::OnDestroy() {
  AdMediationSdk& mediation = Sdk().mediation();
  mediation.interstitialPaid.Remove(interstitialConnection_);
  mediation.rewardedVideoPaid.Remove(rewardedConnection_);
}

void AdModFirebaseLogRevenue::OnRewardedVideoPaid(const std::optional<AdValue>& adValue, const AdResponseInfo&) {
  Report(adValue, "RewardedVideo", "-------- Rewarded video paid ");
}

void AdModFirebaseLogRevenue::OnInterstitialPaid(const std::optional<AdValue>& adValue, const AdResponseInfo&) {
  Report(adValue, "InterstitialAd", "-------- Interstitial paid ");
}

void AdModFirebaseLogRevenue::Report(const std::optional<AdValue>& adValue, const char* adFormat,
                                     const char* debugPrefix) {
  // Without a value there is no amount or currency to send, so neither the event nor the log line
  // is produced.
  if (!adValue) return;
  // In double precision: 1,500,000 micros are exactly 1.5, and 1,200,001 are 1.200001.
  const double value = static_cast<double>(adValue->valueMicros) / 1'000'000.0;
  // The amount goes out in whole currency units with its own currency code and is not converted:
  // 250,000 micros are sent as 0.25.
  Sdk().analytics().LogEvent("ad_impression", std::vector<AnalyticsParameter>{
                                                  {"ad_platform", std::string("Admod")},
                                                  {"ad_source", std::string("Admod")},
                                                  {"ad_unit_name", std::string("Admod")},
                                                  {"ad_format", std::string(adFormat)},
                                                  {"value", value},
                                                  {"currency", adValue->currencyCode},
                                              });
  // The log keeps the raw micros, so the same impression reads 250000 here and 0.25 in the event.
  LogInfo(debugPrefix + std::to_string(adValue->valueMicros) + " " + adValue->currencyCode);
}

namespace {
[[maybe_unused]] const auto registration =
    RegisterType<AdModFirebaseLogRevenue>("AdModFirebaseLogRevenue").Base<Behaviour>();
}  // namespace

}  // namespace game
