/*
 * Turns a request for a rewarded video into one of four outcomes, tried in order: instant success
 * in test mode, a rewarded video, an interstitial, or failure. ShowRewardedVideo hands the
 * caller's actions to the mediation package, which calls them back when the ad ends. Init starts
 * that package and is a separate call; Awake does not make it.
 */
#include "game/services/AdAssignment.h"

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/sdk/SdkModule.h"
#include "game/services/AdsErrorPopup.h"
#include "engine/scene/InstanceClaim.h"
#include "engine/scene/InstanceRegistry.h"

namespace game {

using namespace engine;

AdAssignment* AdAssignment::Instance() { return Instances().Get<AdAssignment>(); }

void AdAssignment::Awake() {
  engine::ClaimInstance(*this, {engine::SecondCopy::RemovesItsObject, engine::InstanceLifetime::AcrossScenes});
}

void AdAssignment::Init() {
  Sdk().mediation().Init({});
  LogInfo("Init AdsManager");
}

void AdAssignment::ShowRewardedVideo(std::function<void()> onComplete, std::function<void()> onFail,
                                     const std::string& where) {
  // Checked before the mediation package is touched, so test mode works without Init.
  if (testMode) {
    if (onComplete) onComplete();
    return;
  }
  LogInfo("Show rewardedVideo - " + where);
  AdMediationSdk& mediation = Sdk().mediation();
  if (mediation.IsRewardedVideoAvailable()) {
    mediation.ShowRewardedVideo([onComplete = std::move(onComplete), onFail = std::move(onFail)](bool rewarded) {
      if (rewarded) {
        if (onComplete) onComplete();
        LogInfo("Show rewardedVideo success");
        return;
      }
      // onFail runs before the popup opens, so a time scale or audio pause it sets is what a newly
      // opened popup later restores.
      if (onFail) onFail();
      LogInfo("Show rewardedVideo failed");
      if (AdsErrorPopup* popup = AdsErrorPopup::Instance()) popup->ShowPopup();
      else LogError("AdAssignment: there is no AdsErrorPopup in the loading scene to tell of the failed video");
    });
  } else if (mediation.IsInterstitialReady()) {
    // This callback carries no outcome, so onFail is not called on this path.
    mediation.ShowInterstitial([onComplete = std::move(onComplete)] {
      if (onComplete) onComplete();
    });
  } else if (onFail) {
    onFail();
  }
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<AdAssignment>("AdAssignment")
                                               .Base<Behaviour>()
                                               .Field("testMode", &AdAssignment::testMode)
                                               .Method("Init", &AdAssignment::Init);
}  // namespace

}  // namespace game
