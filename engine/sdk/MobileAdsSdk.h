#pragma once
// MobileAdsSdk: the mobile ads SDK that serves under the mediation package, as far as the game
// starts it: where its events are raised, its request configuration and its initialisation.
#include <functional>

namespace engine {

// How ads are requested; the game sets none of its options, so it has no fields yet.
struct AdRequestConfiguration {};

class MobileAdsSdk {
 public:
  virtual ~MobileAdsSdk() = default;
  virtual void SetRaiseAdEventsOnMainThread(bool onMainThread) = 0;
  virtual void SetRequestConfiguration(const AdRequestConfiguration& configuration) = 0;
  // Answers once, on a later frame, when the SDK is ready.
  virtual void Initialize(std::function<void()> done) = 0;
};

}  // namespace engine
