/*
 * Simulates ads as a countdown that the frame loop drives. Init's answer starts the availability
 * clock, Show fills showing_ when an ad may start, and Advance or CloseAd ends it through Close,
 * which answers the caller. At most one ad shows at a time, because a filled showing_ makes both
 * formats unavailable.
 */
#include "engine/sdk/LocalAdMediation.h"

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/TimeState.h"

namespace engine {

LocalAdMediation::LocalAdMediation(Runtime& runtime, const MediationSettings& settings, ScriptedCalls& calls)
    : runtime_(runtime), settings_(settings), calls_(calls) {}

void LocalAdMediation::Init(std::function<void()> done) {
  calls_.Enter("Init");
  calls_.Answer("Init", [this, done = std::move(done)] {
    // The clock starts when the answer runs, not when Init is called, and a repeated Init keeps
    // the first start time.
    if (!initializedAt_) initializedAt_ = runtime_.time.unscaledTime;
    if (done) done();
  });
}

bool LocalAdMediation::Available(const AdFormatSettings& format) const {
  if (!initializedAt_ || showing_) return false;
  return format.AvailableAt(runtime_.time.unscaledTime - *initializedAt_);
}

// Availability is asked every few seconds, so it is not journaled.
bool LocalAdMediation::IsRewardedVideoAvailable() const {
  return Available(settings_.rewarded);
}

bool LocalAdMediation::IsInterstitialReady() const {
  return Available(settings_.interstitial);
}

void LocalAdMediation::ShowInterstitial(std::function<void()> closed) {
  // The interstitial's callback takes no result, so whether the countdown finished is dropped
  // here.
  Show(AdFormat::Interstitial, "ShowInterstitial", [closed = std::move(closed)](bool) {
    if (closed) closed();
  });
}

void LocalAdMediation::ShowRewardedVideo(std::function<void(bool rewarded)> result) {
  Show(AdFormat::RewardedVideo, "ShowRewardedVideo", [result = std::move(result)](bool completed) {
    if (result) result(completed);
  });
}

void LocalAdMediation::Show(AdFormat format, const char* call, std::function<void(bool completed)> closed) {
  calls_.Enter(call);
  const AdFormatSettings& formatSettings =
      format == AdFormat::RewardedVideo ? settings_.rewarded : settings_.interstitial;
  // The fault is tested before availability, so a faulted rewarded video answers false even when
  // none is ready.
  if (calls_.FaultOf(call)) {
    LogWarning(std::string(call) + ": the ad failed to show");
    if (format == AdFormat::RewardedVideo) calls_.Answer(call, [closed = std::move(closed)] { closed(false); });
    return;
  }
  // The callback is dropped unanswered here, and an ad already on show stays untouched.
  if (calls_.NeverAnswers(call) || !Available(formatSettings)) return;
  showing_ = ShowingAd{++showSerial_, format, formatSettings.seconds, 0.0, formatSettings.outcome, std::move(closed)};
  if (!settings_.paidImpression.raised) return;
  // The value is copied now, so a later settings change doesn't alter this impression. It is
  // raised for the showing itself, whether or not the countdown completes.
  PostToMainLoopAfter(runtime_, 0.0, [this, format, value = settings_.paidImpression.value] {
    auto& paid = format == AdFormat::RewardedVideo ? rewardedVideoPaid : interstitialPaid;
    paid.Invoke(value, AdResponseInfo{"local"});
  });
}

void LocalAdMediation::CloseAd() {
  if (showing_) Close();
}

void LocalAdMediation::Advance(double unscaledSeconds) {
  if (!showing_) return;
  showing_->elapsed += unscaledSeconds;
  // A 30 second ad closes at 30 for Watch and at 15 for CloseEarly. The -1 of other outcomes
  // leaves it up until CloseAd.
  const double closesAt = showing_->outcome == AdOutcome::Watch        ? showing_->seconds
                          : showing_->outcome == AdOutcome::CloseEarly ? showing_->seconds * 0.5
                                                                       : -1.0;
  if (closesAt >= 0.0 && showing_->elapsed + 1e-9 >= closesAt) Close();
}

void LocalAdMediation::Close() {
  ShowingAd ad = std::move(*showing_);
  // Cleared before the answer is queued, so another ad can already be available when the callback
  // runs.
  showing_.reset();
  // Elapsed time decides, not who closed the ad: CloseAd at 10 of 30 seconds gives false, at 30 or
  // later true. The margin covers summed frame times that fall just short.
  const bool completed = ad.elapsed + 1e-9 >= ad.seconds;
  const char* call = ad.format == AdFormat::RewardedVideo ? "ShowRewardedVideo" : "ShowInterstitial";
  calls_.Answer(call, [closed = std::move(ad.closed), completed] { closed(completed); });
}

}  // namespace engine
