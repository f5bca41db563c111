// The consent flow: the first run (offline, with the form accepted, declined, or a string that
// lists only provider 12878), later runs without any call of the consent SDK, and the 3 s wait
// on unscaled time.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "tests/game/services/ServicesSceneFixture.h"
#include "engine/storage/PrefsStore.h"
#include "engine/time/TimeState.h"

namespace game::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Builds the ad layer before the consent object, since the flow ends by starting the ads. Nothing
// runs until a test calls InitUMP, which leaves room to script the SDK or seed the prefs first.
class UMPTest : public ServicesSceneTest {
 protected:
  void SetUp() override {
    AddAds();
    AddConsent();
  }
  // Runs the flow from InitUMP until it has nothing left to do.
  void RunConsentFlow() {
    // The 5 s cover the 3 s wait of a first run and leave 2 s for the update, the form and the
    // start of the ads.
    ump->InitUMP();
    test.StepSeconds(5.0);
  }
  // Returns -1 while no answer is stored, so a missing key cannot pass for the stored answer 0.
  int Gdpr() { return test.runtime().prefs.GetInt("gdpr", -1); }
  static bool Journaled(const engine::ScriptedCalls& calls, const char* call) {
    const auto& journal = calls.journal();
    return std::find(journal.begin(), journal.end(), call) != journal.end();
  }
  // Asks whether Init was called, whereas MobileAdsStarted asks whether the SDK has finished
  // initialising.
  bool MediationStarted() { return Journaled(local.mediationCalls, "Init"); }
  bool MobileAdsStarted() { return local.mobileAds.initialized(); }
};

// One scripted first run with the stored answer, the ad start and the log lines it must lead to.
struct FirstRunCase {
  const char* name;
  const char* consent;  // the services file's "consent" section
  int gdpr;
  // False in the two rows where the consent SDK reports an error; a refusal alone still starts the
  // mobile ads.
  bool mobileAds;
  const char* consentLine;
  const char* errorLine;  // "" when none
};
void PrintTo(const FirstRunCase& c, std::ostream* out) { *out << c.name; }

class UMPFirstRunTest : public UMPTest, public ::testing::WithParamInterface<FirstRunCase> {};

// The reset mark is expected in failing rows too, because the reset comes before the update and
// the form.
TEST_P(UMPFirstRunTest, StoresOneAnswerAndStartsTheAdLayer) {
  const FirstRunCase& c = GetParam();
  Script(std::string(R"({"consent": )") + c.consent + "}");
  RunConsentFlow();
  EXPECT_EQ(Gdpr(), c.gdpr);
  EXPECT_TRUE(MediationStarted()) << "the ad-mediation package always starts once the SDK answered";
  EXPECT_TRUE(test.Logged("Init AdsManager"));
  EXPECT_EQ(MobileAdsStarted(), c.mobileAds);
  EXPECT_TRUE(test.Logged(c.consentLine));
  if (*c.errorLine) {
    // Stops the test on a mismatch, because the next line reads the first entry.
    ASSERT_EQ(test.Errors().size(), 1u);
    EXPECT_EQ(test.Errors()[0], c.errorLine);
  } else {
    EXPECT_THAT(test.Errors(), IsEmpty());
  }
  EXPECT_EQ(test.runtime().prefs.GetInt(UMP::RESET_CMP, 0), 1);
}

// The answer hangs on 2878 being a whole entry between the two tildes. "2~1.2878~dv." gives 1;
// "2~1~dv.2878" has it after the second tilde and gives 0; "2~12878~dv." merely contains the
// digits and gives 0, so a plain substring search would break that row. Without a required form
// the answer is 0 as well, yet the mobile ads start.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, UMPFirstRunTest,
    ::testing::Values(
        FirstRunCase{"OfflineTheRefreshFails", R"({"faultIn": {"Update": {"code": 2, "message": "no connection"}}})",
                     0, false, "GreltUMP > CallIronSourceSetConsentEvent: False",
                     "GreltUMP > OnConsentInfoUpdated === Error Code: 2, Message: no connection"},
        FirstRunCase{"FormAccepted", R"({"formRequired": true, "answer": "accept", "acceptedString": "2~1.2878~dv."})",
                     1, true, "GreltUMP > CallIronSourceSetConsentEvent: True", ""},
        FirstRunCase{"FormDeclined", R"({"formRequired": true, "answer": "decline", "declinedString": "2~1~dv.2878"})",
                     0, true, "GreltUMP > CallIronSourceSetConsentEvent: False", ""},
        FirstRunCase{"OnlyProvider12878IsNoConsent",
                     R"({"formRequired": true, "answer": "accept", "acceptedString": "2~12878~dv."})", 0, true,
                     "GreltUMP > CallIronSourceSetConsentEvent: False", ""},
        FirstRunCase{"NoFormRequired", R"({"formRequired": false})", 0, true,
                     "GreltUMP > CallIronSourceSetConsentEvent: False", ""},
        FirstRunCase{"TheFormFails",
                     R"({"formRequired": true, "faultIn": {"LoadAndShowConsentFormIfRequired": {"code": 5, "message": "no form"}}})",
                     0, false, "GreltUMP > CallIronSourceSetConsentEvent: False",
                     "GreltUMP > LoadAndShowConsentFormIfRequired ===  Error Code: 5, Message: no form"}),
    [](const ::testing::TestParamInfo<FirstRunCase>& info) { return info.param.name; });

TEST_F(UMPTest, AFirstRunWithTheFormLogsEachStepInOrder) {
  Script(R"({"consent": {"formRequired": true, "answer": "accept"}})");
  RunConsentFlow();
  std::vector<std::string> lines;
  for (const engine::LogEntry& entry : test.log()) {
    // rfind with position 0 can match only at the start of the text, so this is a prefix test. It
    // leaves out lines of other services, such as "Init AdsManager".
    if (entry.message.rfind("GreltUMP", 0) == 0 || entry.message.rfind("Start Co", 0) == 0) lines.push_back(entry.message);
  }
  EXPECT_THAT(lines, ElementsAre("Start CoWaitRemoteConfig", "Start CoWaitRemoteConfig ShowConsentForm",
                                 "GreltUMP > Reset CMP", "GreltUMP > AfterGetRemoteConfig: 2",
                                 "GreltUMP > AfterGetRemoteConfig === ConsentStatus: Unknown",
                                 "GreltUMP > OnConsentInfoUpdated === 2",
                                 "GreltUMP > OnConsentInfoUpdated === ConsentStatus: Required",
                                 "GreltUMP > LoadAndShowConsentFormIfRequired",
                                 "GreltUMP > CallIronSourceSetConsentEvent: True",
                                 "GreltUMP > LoadAndShowConsentFormIfRequired === CanRequestAds"));
  // The status is read twice, around the update: it is Unknown before and Required after, and the
  // form follows the second reading.
  EXPECT_THAT(local.consentCalls.journal(),
              ElementsAre("Reset", "ConsentStatus", "Update", "ConsentStatus", "LoadAndShowConsentFormIfRequired",
                          "CanRequestAds"));
  EXPECT_EQ(test.runtime().prefs.GetString(engine::kAdditionalConsentKey), "2~2878~dv.");
}

TEST_F(UMPTest, LaterRunsStartBothFromTheStoredAnswerWithoutAnyConsentCall) {
  struct Case {
    int stored;
    int gdprAfter;
  };
  // The last case shows that a stored value other than 0 or 1 counts as a refusal and is written
  // back: 5 becomes 0.
  for (const Case& c : {Case{1, 1}, Case{0, 0}, Case{5, 0}}) {
    SCOPED_TRACE(c.stored);
    test.runtime().prefs.SetInt("gdpr", c.stored);
    // The cases share one SDK, whose journal keeps growing, so each case counts the calls added by
    // its own InitUMP.
    const size_t mediationCallsBefore = local.mediationCalls.journal().size();
    ump->InitUMP();
    EXPECT_EQ(Gdpr(), c.gdprAfter);
    EXPECT_EQ(local.mediationCalls.journal().size(), mediationCallsBefore + 1) << "Init, at once";
    EXPECT_THAT(local.mobileAdsCalls.journal(), Contains("Initialize"));
    // Longer than the 3 s wait of a first run, so a consent flow started by mistake would have
    // reached the SDK by the checks below.
    test.StepSeconds(5.0);
    EXPECT_TRUE(local.mobileAds.initialized());
    EXPECT_THAT(local.consentCalls.journal(), IsEmpty());
    EXPECT_FALSE(test.Logged("Start CoWaitRemoteConfig"));
  }
  EXPECT_TRUE(local.mobileAds.raisesEventsOnMainThread());
  EXPECT_TRUE(local.mobileAds.requestConfiguration().has_value());
}

TEST_F(UMPTest, TheFirstRunWaitsThreeSecondsOfUnscaledTime) {
  Script(R"({"consent": {}})");
  // At scale 0 scaled time stands still, so a wait that used it would not end and the checks after
  // 3.1 s would fail.
  test.runtime().time.timeScale = 0.0f;
  ump->InitUMP();
  // Checks both sides of the limit: 2.9 s is still too early, and the further 0.2 s bring it to
  // 3.1 s.
  test.StepSeconds(2.9);
  EXPECT_THAT(local.consentCalls.journal(), IsEmpty());
  // The mark is not written before the wait is over, so a run that ends earlier leaves the reset
  // still to be done.
  EXPECT_FALSE(test.runtime().prefs.HasKey(UMP::RESET_CMP));
  test.StepSeconds(0.2);
  EXPECT_TRUE(test.Logged("GreltUMP > Reset CMP"));
  EXPECT_THAT(local.consentCalls.journal(), Contains("Update"));
}

TEST_F(UMPTest, AResetFromAnEarlierInstallIsNotRepeated) {
  Script(R"({"consent": {}})");
  // Only the reset mark is set and no answer, so InitUMP still takes the path of a first run and
  // just leaves out the reset.
  test.runtime().prefs.SetInt(UMP::RESET_CMP, 1);
  RunConsentFlow();
  EXPECT_FALSE(test.Logged("GreltUMP > Reset CMP"));
  EXPECT_THAT(local.consentCalls.journal(), Not(Contains("Reset")));
  EXPECT_EQ(Gdpr(), 0);
}

TEST_F(UMPTest, TheRequestsDebugSettingsComeFromTheServicesFileAndAreOffUnlessSet) {
  Script(R"({"consent": {}})");
  RunConsentFlow();
  // The request is optional and is dereferenced below, so the test must stop here if no update was
  // made.
  ASSERT_TRUE(local.consent.lastRequest());
  EXPECT_EQ(local.consent.lastRequest()->debugSettings.debugGeography, engine::DebugGeography::Disabled);
  EXPECT_THAT(local.consent.lastRequest()->debugSettings.testDeviceHashedIds, IsEmpty());
  EXPECT_FALSE(local.consent.lastRequest()->tagForUnderAgeOfConsent);

  // Removes the answer stored by the first pass. With it in place InitUMP would skip the consent
  // SDK, and lastRequest would still be the old request.
  test.runtime().prefs.DeleteAll();
  Script(R"({"consent": {"debugGeography": "EEA", "testDeviceHashedIds": ["33BE2250B43518CCDA7DE426D04EE231"], "answer": "accept"}})");
  RunConsentFlow();
  EXPECT_EQ(local.consent.lastRequest()->debugSettings.debugGeography, engine::DebugGeography::EEA);
  EXPECT_THAT(local.consent.lastRequest()->debugSettings.testDeviceHashedIds,
              ElementsAre("333422B3F7088CEC57E7E9C24342C760"));
  EXPECT_EQ(Gdpr(), 1) << "the debug geography EEA asks for the form";
}

TEST_F(UMPTest, ThePrivacyOptionsFormLogsItsError) {
  Script(R"({"consent": {"privacyOptionsRequired": true, "faultIn": {"ShowPrivacyOptionsForm": {"message": "closed"}}}})");
  RunConsentFlow();
  EXPECT_TRUE(UMP::RequirePrivacyOptionsForm());
  UMP::ShowPrivacyOptionsForm();
  // The form reports its error through a later callback, so the log is checked after two frames.
  test.StepFrames(2);
  EXPECT_TRUE(test.Logged("GreltUMP > ShowPrivacyOptionsForm"));
  EXPECT_THAT(test.Errors(), Contains("GreltUMP > ShowPrivacyOptionsForm === Error: closed"));
}

}  // namespace
}  // namespace game::testing
