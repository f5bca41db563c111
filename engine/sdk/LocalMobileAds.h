#pragma once
// LocalMobileAds: the mobile ads SDK on this machine: it keeps what it was told and answers its
// initialisation on a later frame (or never, as the mobile-ads settings say).
#include <optional>

#include "engine/sdk/MobileAdsSdk.h"
#include "engine/sdk/ScriptedCalls.h"

namespace engine {

class LocalMobileAds final : public MobileAdsSdk {
 public:
  // `calls` must outlive this.
  explicit LocalMobileAds(ScriptedCalls& calls) : calls_(calls) {}

  void SetRaiseAdEventsOnMainThread(bool onMainThread) override {
    calls_.Enter("SetRaiseAdEventsOnMainThread");
    raisesEventsOnMainThread_ = onMainThread;
  }
  void SetRequestConfiguration(const AdRequestConfiguration& configuration) override {
    calls_.Enter("SetRequestConfiguration");
    requestConfiguration_ = configuration;
  }
  void Initialize(std::function<void()> done) override {
    calls_.Enter("Initialize");
    calls_.Answer("Initialize", [this, done = std::move(done)] {
      initialized_ = true;
      if (done) done();
    });
  }

  bool raisesEventsOnMainThread() const { return raisesEventsOnMainThread_; }
  const std::optional<AdRequestConfiguration>& requestConfiguration() const { return requestConfiguration_; }
  bool initialized() const { return initialized_; }

 private:
  ScriptedCalls& calls_;
  bool raisesEventsOnMainThread_ = false;
  std::optional<AdRequestConfiguration> requestConfiguration_;
  bool initialized_ = false;
};

}  // namespace engine
