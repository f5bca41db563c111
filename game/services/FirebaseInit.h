#pragma once
// FirebaseInit: starts the analytics, remote-configuration and crash-reporting SDK once, when
// InternetChecker raises OnHasInternet: dependency check, default app, collection switches,
// remote defaults, fetch, activation. Every path of the start ends by raising OnFirebaseReady
// exactly once, with isFirebaseReady true only after a successful activation; the loading
// screen waits for it. Nothing retries a failed start.
//
// A subscriber that comes after the start ended still learns of it through WhenStartEnded.
// SDK answers come on later frames; each continuation checks that this component still lives.
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/SdkTask.h"

namespace game {

class InternetChecker;

class FirebaseInit : public engine::Behaviour {
 public:
  static FirebaseInit* Instance();

  int adInterval = 60;           // seconds; the remote "vashemokri_ad_interval" once activated
  bool isSwapLv1_2 = false;      // read by the level grid
  bool isFirebaseReady = false;
  std::optional<engine::DependencyStatus> dependencyStatus;
  // From the start of InitFirebase until the dependency check's answer was handled (for good
  // after a missing app object); InitFirebase returns at once while it is set.
  bool isInitializing = false;
  engine::Event<> OnFirebaseReady;

  void InitFirebase();
  bool IsFirebaseReady() const { return isFirebaseReady; }
  // True once a start has ended, whatever its outcome.
  bool hasStartEnded() const { return startEnded_; }
  // Runs `handler` when the start ends (as an OnFirebaseReady handler that goes with `owner`,
  // if one is given), or at once when it already has. The connection removes it; it is empty
  // when the handler ran at once.
  engine::EventConnection WhenStartEnded(engine::Ref<engine::Object> owner, std::function<void()> handler);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnDependenciesChecked(engine::DependencyStatus status);
  void SetDefaults();
  void OnDefaultsSet(const engine::SdkTaskResult& result);
  void OnFetched(const engine::SdkTaskResult& result);
  void OnActivated(const engine::SdkTaskResult& result);
  void EndStart(bool ready);
  void EndStartAsFailed(const std::string& error);

  engine::Ref<InternetChecker> subscribedChecker_;
  engine::EventConnection hasInternetConnection_;
  bool startEnded_ = false;
};

}  // namespace game
