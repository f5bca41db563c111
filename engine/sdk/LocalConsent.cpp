/*
 * Runs the consent flow as a small state machine over status_, privacyOptions_ and at most one
 * pending form. Update settles whether a form is required, the two form calls open one through
 * ShowForm, and AnswerForm stores the choice and releases the waiting callback. Callbacks go out
 * through the scripted calls, so they arrive later on the main loop or, if the script says so, not
 * at all. The stored string is what carries the result over to the next run.
 */
#include "engine/sdk/LocalConsent.h"

#include "engine/core/Log.h"
#include "engine/storage/PrefsStore.h"

namespace engine {

const char* ConsentStatusName(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::Unknown: return "Unknown";
    case ConsentStatus::Required: return "Required";
    case ConsentStatus::NotRequired: return "NotRequired";
    case ConsentStatus::Obtained: return "Obtained";
  }
  return "Unknown";
}

LocalConsent::LocalConsent(Runtime& runtime, const ConsentSettings& settings, ScriptedCalls& calls, PrefsStore& prefs)
    : runtime_(runtime), settings_(settings), calls_(calls), prefs_(prefs) {
  // Only the key's presence counts, so a stored refusal also starts as Obtained.
  if (prefs_.HasKey(kAdditionalConsentKey)) status_ = ConsentStatus::Obtained;
}

ConsentStatus LocalConsent::consentStatus() const {
  calls_.Enter("ConsentStatus");
  return status_;
}

void LocalConsent::Reset() {
  // Comes before the changes, so if the script makes this call throw, the status and the stored
  // string stay as they were.
  calls_.Enter("Reset");
  status_ = ConsentStatus::Unknown;
  privacyOptions_ = PrivacyOptionsRequirementStatus::Unknown;
  prefs_.DeleteKey(kAdditionalConsentKey);
  prefs_.Save();
}

void LocalConsent::Update(const ConsentRequestParameters& parameters, ConsentCallback done) {
  calls_.Enter("Update");
  lastRequest_ = parameters;
  calls_.Answer("Update", [this, parameters, done = std::move(done)] {
    // The fault is checked when the answer runs; it returns early and leaves the status and
    // privacy options unchanged.
    if (auto fault = calls_.FaultOf("Update")) {
      done(FormError{fault->code, fault->message});
      return;
    }
    // A refresh does not take back an answer already given; only Reset does.
    if (status_ != ConsentStatus::Obtained) {
      const DebugGeography geography = parameters.debugSettings.debugGeography;
      // A debug geography other than Disabled overrides the settings: EEA requires the form even
      // if formRequired is false, and the remaining ones do not require it even if it is true.
      const bool required = geography == DebugGeography::Disabled ? settings_.formRequired
                                                                  : geography == DebugGeography::EEA;
      status_ = required ? ConsentStatus::Required : ConsentStatus::NotRequired;
    }
    privacyOptions_ = settings_.privacyOptionsRequired ? PrivacyOptionsRequirementStatus::Required
                                                       : PrivacyOptionsRequirementStatus::NotRequired;
    done(std::nullopt);
  });
}

void LocalConsent::LoadAndShowConsentFormIfRequired(ConsentCallback done) {
  const char* call = "LoadAndShowConsentFormIfRequired";
  calls_.Enter(call);
  if (auto fault = calls_.FaultOf(call)) {
    Answer(call, std::move(done), FormError{fault->code, fault->message});
  } else if (status_ == ConsentStatus::Required) {
    ShowForm(call, std::move(done));
  } else {
    // No form is needed, which counts as success: the callback gets no error. This also covers a
    // status still Unknown because no Update has been answered.
    Answer(call, std::move(done), std::nullopt);
  }
}

bool LocalConsent::CanRequestAds() const {
  calls_.Enter("CanRequestAds");
  return status_ == ConsentStatus::Obtained || status_ == ConsentStatus::NotRequired;
}

PrivacyOptionsRequirementStatus LocalConsent::privacyOptionsRequirementStatus() const {
  calls_.Enter("PrivacyOptionsRequirementStatus");
  return privacyOptions_;
}

void LocalConsent::ShowPrivacyOptionsForm(ConsentCallback done) {
  const char* call = "ShowPrivacyOptionsForm";
  calls_.Enter(call);
  // Unlike the call above, this does not look at the status, so a person who has already answered
  // can choose again.
  if (auto fault = calls_.FaultOf(call)) Answer(call, std::move(done), FormError{fault->code, fault->message});
  else ShowForm(call, std::move(done));
}

void LocalConsent::ShowForm(const char* call, ConsentCallback done) {
  // The form already open keeps its own callback; only the second caller gets the error.
  if (pendingForm_) {
    Answer(call, std::move(done), FormError{3, "a consent form is already showing"});
    return;
  }
  const int serial = ++formSerial_;
  pendingForm_ = PendingForm{serial, call, std::move(done)};
  // With Ask no timer is posted, and the form stays open until AnswerForm is called.
  if (settings_.answer == ConsentAnswer::Ask) return;
  const bool accepted = settings_.answer == ConsentAnswer::Accept;
  // The serial ties the timer to its form. If form 1 is answered by hand and form 2 opens before
  // the timer fires, 1 does not match 2 and form 2 is left alone.
  PostToMainLoopAfter(runtime_, settings_.calls.answerSeconds, [this, serial, accepted] {
    // The person may have answered this form already.
    if (pendingForm_ && pendingForm_->serial == serial) AnswerForm(accepted);
  });
}

void LocalConsent::AnswerForm(bool accepted) {
  if (!pendingForm_) {
    LogWarning("The consent form was answered while none is showing; the answer is ignored");
    return;
  }
  prefs_.SetString(kAdditionalConsentKey, accepted ? settings_.acceptedString : settings_.declinedString);
  prefs_.Save();
  // Obtained means the question was answered, whether accepted or declined.
  status_ = ConsentStatus::Obtained;
  // Taken out and cleared before answering, so the callback finds no form pending and may open a
  // new one.
  PendingForm answered = std::move(*pendingForm_);
  pendingForm_.reset();
  Answer(answered.call, std::move(answered.done), std::nullopt);
}

void LocalConsent::Answer(const char* call, ConsentCallback done, std::optional<FormError> error) {
  calls_.Answer(call, [done = std::move(done), error = std::move(error)] { done(error); });
}

}  // namespace engine
