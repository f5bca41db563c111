#pragma once
// LocalAdMediation: the ad-mediation package on this machine. Ads become available by the
// mediation settings' schedule, counted from the end of initialisation (nothing is available
// before, nor while an ad shows). A shown ad is a countdown of the format's seconds on unscaled
// time (showingAd(); the services module draws it as a full-screen panel) that ends as the
// settings' outcome says: closed by the person (CloseAd), played out, or closed halfway. A
// rewarded video earns its reward only when closed after its countdown. A call the script
// faults fails to show (a rewarded video answers false, an interstitial nothing); a call that
// never answers shows nothing. Every shown ad raises a paid impression when the settings ask.
#include <optional>

#include "engine/sdk/AdMediationSdk.h"
#include "engine/sdk/ScriptedCalls.h"

namespace engine {

class LocalAdMediation final : public AdMediationSdk {
 public:
  struct ShowingAd {
    int serial;             // tells one shown ad from the next
    AdFormat format;
    double seconds;         // the countdown's length
    double elapsed = 0.0;   // unscaled seconds since it showed
    AdOutcome outcome;
    std::function<void(bool completed)> closed;
    double remaining() const { return seconds > elapsed ? seconds - elapsed : 0.0; }
  };

  // `settings` (read live) and `calls` must outlive this.
  LocalAdMediation(Runtime& runtime, const MediationSettings& settings, ScriptedCalls& calls);

  void Init(std::function<void()> done) override;
  bool IsRewardedVideoAvailable() const override;
  bool IsInterstitialReady() const override;
  void ShowInterstitial(std::function<void()> closed) override;
  void ShowRewardedVideo(std::function<void(bool rewarded)> result) override;

  bool initialized() const { return initializedAt_.has_value(); }
  const std::optional<ShowingAd>& showingAd() const { return showing_; }
  // The close button of the ad on show; nothing when none shows.
  void CloseAd();
  // Runs the countdown of the ad on show; the module calls it every frame.
  void Advance(double unscaledSeconds);

 private:
  bool Available(const AdFormatSettings& format) const;
  void Show(AdFormat format, const char* call, std::function<void(bool completed)> closed);
  void Close();

  Runtime& runtime_;
  const MediationSettings& settings_;
  ScriptedCalls& calls_;
  std::optional<double> initializedAt_;  // unscaled time
  std::optional<ShowingAd> showing_;
  int showSerial_ = 0;
};

}  // namespace engine
