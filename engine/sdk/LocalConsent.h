#pragma once
// LocalConsent: the consent SDK on this machine. Its stored state is the Additional Consent
// string it publishes under "IABTCF_AddtlConsent" in the prefs (committed at once): present
// means consent was obtained on an earlier run. A refresh decides whether a form is required
// (the request's debug geography first, then the consent settings); a required form is shown
// (formShowing(); the services module draws it as a panel) and answered by the person through
// AnswerForm, or by the settings' scripted answer after their answer delay. The answer writes
// the settings' accepted or declined string. Ads may be requested once consent is obtained or
// not required.
#include <optional>

#include "engine/sdk/ConsentSdk.h"
#include "engine/sdk/ScriptedCalls.h"

namespace engine {

class PrefsStore;

class LocalConsent final : public ConsentSdk {
 public:
  // `settings` (read live), `calls` and `prefs` must outlive this.
  LocalConsent(Runtime& runtime, const ConsentSettings& settings, ScriptedCalls& calls, PrefsStore& prefs);

  ConsentStatus consentStatus() const override;
  void Reset() override;
  void Update(const ConsentRequestParameters& parameters, ConsentCallback done) override;
  void LoadAndShowConsentFormIfRequired(ConsentCallback done) override;
  bool CanRequestAds() const override;
  PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus() const override;
  void ShowPrivacyOptionsForm(ConsentCallback done) override;

  bool formShowing() const { return pendingForm_.has_value(); }
  // The person's answer to the form on show; ignored (with a warning) when none is showing.
  void AnswerForm(bool accepted);
  // The parameters of the last refresh, as the game sent them.
  const std::optional<ConsentRequestParameters>& lastRequest() const { return lastRequest_; }

 private:
  struct PendingForm {
    int serial;
    const char* call;  // the call that showed it, which its dismissal answers
    ConsentCallback done;
  };
  void ShowForm(const char* call, ConsentCallback done);
  void Answer(const char* call, ConsentCallback done, std::optional<FormError> error);

  Runtime& runtime_;
  const ConsentSettings& settings_;
  ScriptedCalls& calls_;
  PrefsStore& prefs_;
  ConsentStatus status_ = ConsentStatus::Unknown;
  PrivacyOptionsRequirementStatus privacyOptions_ = PrivacyOptionsRequirementStatus::Unknown;
  std::optional<ConsentRequestParameters> lastRequest_;
  std::optional<PendingForm> pendingForm_;
  int formSerial_ = 0;
};

}  // namespace engine
