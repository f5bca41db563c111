#pragma once
// AdModFirebaseLogRevenue: reports the revenue of every paid impression of a rewarded video (or
// of an interstitial shown in its place) as an "ad_impression" analytics event, whatever the
// state of the analytics start. Its handlers on the ad-mediation package's paid-impression
// hooks are attached when it starts and go with it, so none outlives the component; the
// loading scene puts it on a long-lived object, so it reports for the whole run.
#include <optional>

#include "engine/scene/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/sdk/AdMediationSdk.h"

namespace game {

class AdModFirebaseLogRevenue : public engine::Behaviour {
 public:
  void OnRewardedVideoPaid(const std::optional<engine::AdValue>& adValue, const engine::AdResponseInfo& response);
  void OnInterstitialPaid(const std::optional<engine::AdValue>& adValue, const engine::AdResponseInfo& response);

  void Start() override;
  void OnDestroy() override;

 private:
  void Report(const std::optional<engine::AdValue>& adValue, const char* adFormat, const char* debugPrefix);

  engine::EventConnection rewardedConnection_;
  engine::EventConnection interstitialConnection_;
};

}  // namespace game
