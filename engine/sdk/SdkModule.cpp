#include "engine/sdk/SdkModule.h"

#include <cassert>
#include <filesystem>

#include "engine/runtime/ModuleRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/TimeState.h"

namespace engine {

namespace {
// A configured path is loaded without an existence check, so a wrong one is reported by the
// loader; only a missing default file passes with an info line.
ServicesSettings ReadSettings(const RuntimeConfig& config) {
  if (!config.servicesFile.empty()) return LoadServicesSettings(config.servicesFile);
  const std::string shipped = config.assetsDirectory + "/config/services.json";
  if (std::filesystem::exists(shipped)) return LoadServicesSettings(shipped);
  LogInfo("No services file at '" + shipped + "'; the SDK stand-ins use their defaults");
  return {};
}

std::string EventsFilePath(const RuntimeConfig& config) {
  if (config.dataDirectory.empty()) return {};
  return (std::filesystem::path(config.dataDirectory) / kAnalyticsEventsFileName).string();
}

[[maybe_unused]] const bool registered = [] {
  RegisterModule(ModuleOrder::Services, [](Runtime& runtime) { return std::make_unique<SdkModule>(runtime); });
  return true;
}();
}  // namespace

LocalSdks::LocalSdks(Runtime& runtime, ServicesSettings& settings, const std::string& eventsFilePath)
    : analyticsCalls(runtime, settings.analytics.calls),
      consentCalls(runtime, settings.consent.calls),
      mobileAdsCalls(runtime, settings.mobileAds.calls),
      mediationCalls(runtime, settings.mediation.calls),
      analytics(settings.analytics, analyticsCalls, eventsFilePath),
      remoteConfig(settings.analytics, analyticsCalls),
      crashReporting(analyticsCalls),
      consent(runtime, settings.consent, consentCalls, runtime.prefs),
      mobileAds(mobileAdsCalls),
      mediation(runtime, settings.mediation, mediationCalls) {}

// local_ keeps references into settings_, so settings_ must stay declared before it: built first,
// destroyed last.
SdkModule::SdkModule(Runtime& runtime)
    : runtime_(runtime),
      settings_(ReadSettings(runtime.config())),
      local_(std::make_unique<LocalSdks>(runtime, settings_, EventsFilePath(runtime.config()))) {}

SdkModule::~SdkModule() = default;

void SdkModule::LateAdvance() {
  local_->mediation.Advance(runtime_.time.unscaledDeltaTime);
  KeepPanelsInStep();
}

void SdkModule::KeepPanelsInStep() {
  const bool formShowing = local_->consent.formShowing();
  if (formShowing && !consentForm_) consentForm_ = std::make_unique<ConsentFormPanel>(local_->consent);
  if (!formShowing && consentForm_) {
    consentForm_->Close();
    consentForm_.reset();
  }

  const auto& ad = local_->mediation.showingAd();
  // The serial catches an ad replaced between two late advances: with the panel on serial 3 and
  // serial 4 showing, the old panel closes and a new one opens in the same pass.
  if (adPanel_ && (!ad || ad->serial != adPanelSerial_)) {
    adPanel_->Close();
    adPanel_.reset();
  }
  if (!ad) return;
  if (!adPanel_) {
    adPanel_ = std::make_unique<VideoAdPanel>(local_->mediation, *ad);
    adPanelSerial_ = ad->serial;
  }
  adPanel_->Update(*ad);
}

SdkModule& Sdk() {
  SdkModule* module = Runtime::Current().FindModule<SdkModule>();
  assert(module && "the SDK module registers itself with every Runtime");
  return *module;
}

}  // namespace engine
