/*
 * Turns the player's consent into one stored answer and starts the ad SDKs from it. InitUMP either
 * uses an answer already stored or begins a chain: a timed wait, a refresh of the consent
 * information, the form, and then the callbacks it set beforehand. The refresh and the form report
 * back later through handlers that ForLiving wraps. A failed refresh and a finished form both lead
 * to CallIronSourceSetConsentEvent, whose answer InitIronSource stores, so the next run takes the
 * short way.
 */
#include "game/services/UMP.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/sdk/AdditionalConsent.h"
#include "engine/sdk/SdkModule.h"
#include "game/services/AdAssignment.h"
#include "engine/scene/InstanceClaim.h"
#include "engine/scene/InstanceRegistry.h"
#include "engine/storage/PrefsStore.h"
#include "engine/time/TimeState.h"

namespace game {

using namespace engine;

namespace {
constexpr const char* kGdprKey = "gdpr";
constexpr float kFirstRunWaitSeconds = 3.0f;

std::string ModeNumber(ConfigResult mode) { return std::to_string(static_cast<int>(mode)); }

// A consent SDK answer for `self`, dropped when the component is gone by then.
std::function<void(std::optional<FormError>)> ForLiving(UMP* self, void (UMP::*handler)(std::optional<FormError>)) {
  // A Ref is captured instead of the bare `self`, which could dangle by the time the SDK answers.
  return [target = Ref<UMP>(self), handler](std::optional<FormError> error) {
    if (UMP* living = target.Get()) (living->*handler)(std::move(error));
  };
}
}  // namespace

UMP* UMP::Instance() { return Instances().Get<UMP>(); }

void UMP::Awake() {
  engine::ClaimInstance(*this, {engine::SecondCopy::TakesOver, engine::InstanceLifetime::AcrossScenes});
}

void UMP::InitUMP() {
  // -1 means that no answer is stored, since InitIronSource writes only 0 or 1. A stored 0 is a
  // refusal and still takes the short way, so the player is not asked again.
  const int gdpr = Prefs().GetInt(kGdprKey, -1);
  if (gdpr != -1) {
    InitIronSource(gdpr == 1);
    InitAdmob();
    return;
  }
  LogInfo("Start CoWaitRemoteConfig");
  // Set before the coroutine starts: the later steps reach the ad start only through these members
  // and silently skip an empty one.
  _onSetIronSourceConsent = [this](bool consent) { InitIronSource(consent); };
  _onInitializeAdmob = [this] { InitAdmob(); };
  _onShowPopupATT = [this] { ShowPopupATT(); };
  LogInfo("Start CoWaitRemoteConfig ShowConsentForm");
  StartCoroutine(CoWaitRemoteConfig());
}

Routine UMP::CoWaitRemoteConfig() {
  // Counted down frame by frame on unscaled time, so a stopped game does not hold it.
  float remaining = kFirstRunWaitSeconds;
  // The current frame's time is taken off before the yield. With frames of 0.5 s the 3 s wait
  // yields six times and then goes on.
  while (remaining > 0.0f) {
    remaining -= Time().unscaledDeltaTime;
    co_await NextFrame();
  }
  AfterGetRemoteConfig();
}

void UMP::AfterGetRemoteConfig() {
  ConsentSdk& consent = Sdk().consent();
  if (!Prefs().HasKey(RESET_CMP)) {
    LogInfo("GreltUMP > Reset CMP");
    // The marker is committed before the reset, so the reset runs at most once even if the process
    // ends in between. The reset also has to come before Update, or it would discard the
    // information just refreshed.
    Prefs().SetInt(RESET_CMP, 1);
    Prefs().Save();
    consent.Reset();
  }
  LogInfo("GreltUMP > AfterGetRemoteConfig: " + ModeNumber(_configResult));
  LogInfo(std::string("GreltUMP > AfterGetRemoteConfig === ConsentStatus: ") +
          ConsentStatusName(consent.consentStatus()));
  ConsentRequestParameters request;
  request.debugSettings = Sdk().settings().consent.requestDebugSettings;
  request.tagForUnderAgeOfConsent = false;
  consent.Update(request, ForLiving(this, &UMP::OnConsentInfoUpdated));
}

void UMP::OnConsentInfoUpdated(std::optional<FormError> error) {
  LogInfo("GreltUMP > OnConsentInfoUpdated === " + ModeNumber(_configResult));
  if (error) {
    LogError("GreltUMP > OnConsentInfoUpdated === Error Code: " + std::to_string(error->errorCode) +
             ", Message: " + error->message);
    // Without a refresh no form is shown: the answer comes from the consent string already in the
    // prefs, and mediation starts with it. The mobile ads SDK is not started on this path.
    CallIronSourceSetConsentEvent();
    if (_onShowPopupATT) _onShowPopupATT();
    return;
  }
  ConsentSdk& consent = Sdk().consent();
  LogInfo(std::string("GreltUMP > OnConsentInfoUpdated === ConsentStatus: ") +
          ConsentStatusName(consent.consentStatus()));
  consent.LoadAndShowConsentFormIfRequired(ForLiving(this, &UMP::OnConsentFormDismissed));
}

void UMP::OnConsentFormDismissed(std::optional<FormError> error) {
  LogInfo("GreltUMP > LoadAndShowConsentFormIfRequired");
  // Runs before the error test, so an answer is stored and mediation starts even when the form
  // failed. Only the mobile ads start depends on the error and on CanRequestAds.
  CallIronSourceSetConsentEvent();
  if (_onShowPopupATT) _onShowPopupATT();
  if (error) {
    LogError("GreltUMP > LoadAndShowConsentFormIfRequired ===  Error Code: " + std::to_string(error->errorCode) +
             ", Message: " + error->message);
    return;
  }
  if (Sdk().consent().CanRequestAds()) {
    LogInfo("GreltUMP > LoadAndShowConsentFormIfRequired === CanRequestAds");
    if (_onInitializeAdmob) _onInitializeAdmob();
  }
}

void UMP::CallIronSourceSetConsentEvent() {
  // The provider list is parsed: a substring test would also take "12878" for 2878.
  const bool consent = HasProviderConsent(Prefs().GetString(TCF_TL_CONSENT, ""), IS_CONSENT_VALUE);
  LogInfo(std::string("GreltUMP > CallIronSourceSetConsentEvent: ") + (consent ? "True" : "False"));
  if (_onSetIronSourceConsent) _onSetIronSourceConsent(consent);
}

void UMP::InitIronSource(bool consent) {
  // Set whether or not an AdAssignment exists, so a loading screen that waits for consentSettled()
  // is not held up by a missing ad layer.
  consentSettled_ = true;
  Prefs().SetInt(kGdprKey, consent ? 1 : 0);
  Prefs().Save();
  if (AdAssignment* ads = AdAssignment::Instance()) ads->Init();
  else LogError("UMP: there is no AdAssignment in the loading scene; the ad layer does not start");
}

void UMP::InitAdmob() {
  MobileAdsSdk& mobileAds = Sdk().mobileAds();
  // Both settings go in before Initialize, so they already hold when the SDK starts its work.
  mobileAds.SetRaiseAdEventsOnMainThread(true);
  mobileAds.SetRequestConfiguration(AdRequestConfiguration{});
  mobileAds.Initialize({});
}

void UMP::ShowPopupATT() {}

bool UMP::RequirePrivacyOptionsForm() {
  return Sdk().consent().privacyOptionsRequirementStatus() == PrivacyOptionsRequirementStatus::Required;
}

void UMP::ShowPrivacyOptionsForm() {
  LogInfo("GreltUMP > ShowPrivacyOptionsForm");
  // The callback captures nothing and only logs, so it does not matter whether a UMP component
  // still exists when the form closes.
  Sdk().consent().ShowPrivacyOptionsForm([](std::optional<FormError> error) {
    if (error) LogError("GreltUMP > ShowPrivacyOptionsForm === Error: " + error->message);
  });
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<UMP>("UMP")
                                               .Base<Behaviour>()
                                               .Method("InitUMP", &UMP::InitUMP);
}  // namespace

}  // namespace game
