#pragma once
// AdMediationSdk: the ad-mediation package through which the game shows rewarded videos and
// interstitials. Results, closings and paid impressions come on the main thread on a later
// frame than the call that caused them.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace engine {

enum class AdFormat { RewardedVideo, Interstitial };

// The revenue of one paid impression, in millionths of the currency unit.
struct AdValue {
  int64_t valueMicros = 0;
  std::string currencyCode;
};

struct AdResponseInfo {
  std::string responseId;
};

class AdMediationSdk {
 public:
  virtual ~AdMediationSdk() = default;

  // Answers once, on a later frame, when the package is ready; nothing is available before.
  virtual void Init(std::function<void()> done) = 0;
  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual bool IsInterstitialReady() const = 0;
  // `closed` runs once the player has closed the interstitial.
  virtual void ShowInterstitial(std::function<void()> closed) = 0;
  // Shows a loaded rewarded video; `result` gets true when the player earned the reward, false
  // when the video failed or was closed early. With no video to show nothing is shown and
  // nothing is called back.
  virtual void ShowRewardedVideo(std::function<void(bool rewarded)> result) = 0;

  // Paid impressions; the value may be absent. Handlers added with an owner go with it.
  Event<const std::optional<AdValue>&, const AdResponseInfo&> rewardedVideoPaid;
  Event<const std::optional<AdValue>&, const AdResponseInfo&> interstitialPaid;
};

}  // namespace engine
