#pragma once
// ConsentSdk: the user-consent SDK for ads, shaped by what the game asks of it. It keeps its
// consent state across runs and publishes the Additional Consent string under
// "IABTCF_AddtlConsent" in the prefs (engine/sdk/AdditionalConsent.h reads it). Every answer
// comes once, on a later frame, with an error or none.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

inline constexpr const char* kAdditionalConsentKey = "IABTCF_AddtlConsent";

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };
const char* ConsentStatusName(ConsentStatus status);  // "Unknown", "Required"...

enum class PrivacyOptionsRequirementStatus { Unknown, Required, NotRequired };

// Where the SDK pretends the device is, for testing the form: EEA asks for consent, NotEEA
// never does, Disabled uses the real location.
enum class DebugGeography { Disabled, EEA, NotEEA };

struct ConsentDebugSettings {
  DebugGeography debugGeography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
  ConsentDebugSettings debugSettings;
  bool tagForUnderAgeOfConsent = false;
};

struct FormError {
  int errorCode = 0;
  std::string message;
};

using ConsentCallback = std::function<void(std::optional<FormError> error)>;

class ConsentSdk {
 public:
  virtual ~ConsentSdk() = default;

  virtual ConsentStatus consentStatus() const = 0;
  // Forgets the stored consent state, as a fresh install would have none.
  virtual void Reset() = 0;
  // Refreshes the consent information (whether a form is required here).
  virtual void Update(const ConsentRequestParameters& parameters, ConsentCallback done) = 0;
  // Shows the consent form when one is required and answers once it is dismissed; answers at
  // once (on a later frame) when none is needed.
  virtual void LoadAndShowConsentFormIfRequired(ConsentCallback done) = 0;
  virtual bool CanRequestAds() const = 0;
  virtual PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus() const = 0;
  virtual void ShowPrivacyOptionsForm(ConsentCallback done) = 0;
};

}  // namespace engine
