#pragma once
// SdkModule: the engine module that owns the SDK stand-ins of one Runtime and their settings.
// Game code reaches the SDKs through Sdk(): analytics(), remoteConfig(), crashReporting(),
// consent(), mobileAds(), mediation(). Tests and the stand-ins' panels reach the local
// implementations through local(), and script outcomes by changing settings(), which the
// stand-ins read live.
//
// Settings come from RuntimeConfig::servicesFile, else assets/config/services.json. Analytics
// events go to "analytics-events.jsonl" in the data directory (memory only without one). Each
// frame, at the late advance, the module runs a shown ad's countdown and keeps the consent
// form and ad panels in step with the stand-ins.
#include <memory>
#include <string>

#include "engine/runtime/Module.h"
#include "engine/sdk/ConsentFormPanel.h"
#include "engine/sdk/LocalAdMediation.h"
#include "engine/sdk/LocalAnalytics.h"
#include "engine/sdk/LocalConsent.h"
#include "engine/sdk/LocalCrashReporting.h"
#include "engine/sdk/LocalMobileAds.h"
#include "engine/sdk/LocalRemoteConfig.h"
#include "engine/sdk/ServicesSettings.h"
#include "engine/sdk/VideoAdPanel.h"

namespace engine {

class Runtime;

inline constexpr const char* kAnalyticsEventsFileName = "analytics-events.jsonl";

// The local stand-ins, with one call journal per SDK.
struct LocalSdks {
  LocalSdks(Runtime& runtime, ServicesSettings& settings, const std::string& eventsFilePath);

  ScriptedCalls analyticsCalls;  // the analytics SDK's three sides together
  ScriptedCalls consentCalls;
  ScriptedCalls mobileAdsCalls;
  ScriptedCalls mediationCalls;
  LocalAnalytics analytics;
  LocalRemoteConfig remoteConfig;
  LocalCrashReporting crashReporting;
  LocalConsent consent;
  LocalMobileAds mobileAds;
  LocalAdMediation mediation;
};

class SdkModule final : public Module {
 public:
  explicit SdkModule(Runtime& runtime);
  ~SdkModule() override;

  AnalyticsSdk& analytics() { return local_->analytics; }
  RemoteConfigSdk& remoteConfig() { return local_->remoteConfig; }
  CrashReportingSdk& crashReporting() { return local_->crashReporting; }
  ConsentSdk& consent() { return local_->consent; }
  MobileAdsSdk& mobileAds() { return local_->mobileAds; }
  AdMediationSdk& mediation() { return local_->mediation; }

  LocalSdks& local() { return *local_; }
  ServicesSettings& settings() { return settings_; }

  // The panels on show, or null.
  ConsentFormPanel* consentFormPanel() const { return consentForm_.get(); }
  VideoAdPanel* videoAdPanel() const { return adPanel_.get(); }

  void LateAdvance() override;

 private:
  void KeepPanelsInStep();

  Runtime& runtime_;
  ServicesSettings settings_;
  std::unique_ptr<LocalSdks> local_;
  std::unique_ptr<ConsentFormPanel> consentForm_;
  std::unique_ptr<VideoAdPanel> adPanel_;
  int adPanelSerial_ = 0;  // the ad the panel shows
};

// The SDK stand-ins of the current Runtime.
SdkModule& Sdk();

}  // namespace engine
