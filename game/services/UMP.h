#pragma once
// UMP: the user-consent step for ads, then the start of the ad layer. Started once per run by
// InternetChecker.InitUMP. On the first run ("gdpr" absent) it waits 3 s of unscaled time,
// resets the consent SDK's state once per install ("f_reset_cmp"), refreshes the consent
// information, shows the consent form where the SDK requires it, derives one answer from the
// Additional Consent string (consent to provider 2878), stores it as "gdpr" and starts the
// ad-mediation package (AdAssignment.Init); the mobile ads SDK starts too when the form step
// ended without error and ads may be requested. Every later run starts both at once from the
// stored answer and never asks the consent SDK. Every write to the prefs is committed at once.
//
// The request's debug geography and test-device list come from the services settings
// (consent.debugGeography, consent.testDeviceHashedIds), off unless set there.
#include <functional>
#include <optional>

#include "engine/scene/Behaviour.h"
#include "engine/sdk/ConsentSdk.h"

namespace game {

enum class ConfigResult { None = 0, MediationWithoutCmp = 1, MediationWithCmp = 2 };

class UMP : public engine::Behaviour {
 public:
  static constexpr const char* TCF_TL_CONSENT = engine::kAdditionalConsentKey;
  static constexpr long long IS_CONSENT_VALUE = 2878;  // the provider whose consent counts
  static constexpr const char* RESET_CMP = "f_reset_cmp";

  static UMP* Instance();

  // The mediation mode; nothing changes it, and it is printed in the log lines.
  ConfigResult _configResult = ConfigResult::MediationWithCmp;
  std::function<void(bool)> _onSetIronSourceConsent;
  std::function<void()> _onInitializeAdmob;
  std::function<void()> _onShowPopupATT;

  void InitUMP();
  // Stores "gdpr" (1 consent, 0 none) and starts the ad-mediation package.
  void InitIronSource(bool consent);
  // Whether the consent step has ended this run (an answer stored, from the form, the stored
  // choice or a failed refresh): the loading screen waits for it, so the form never covers a
  // level that has begun.
  bool consentSettled() const { return consentSettled_; }
  // Starts the mobile ads SDK (its completion is not needed).
  void InitAdmob();
  // The tracking-permission prompt, run after each consent outcome; these platforms have none.
  void ShowPopupATT();

  // For a privacy-settings button: whether the SDK wants an entry point, and its form.
  static bool RequirePrivacyOptionsForm();
  static void ShowPrivacyOptionsForm();

  void Awake() override;

 private:
  engine::Routine CoWaitRemoteConfig();
  void AfterGetRemoteConfig();
  void OnConsentInfoUpdated(std::optional<engine::FormError> error);
  void OnConsentFormDismissed(std::optional<engine::FormError> error);
  void CallIronSourceSetConsentEvent();

  bool consentSettled_ = false;
};

}  // namespace game
