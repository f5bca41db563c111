// The services file: what each key sets, and how a wrong file is reported.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "BuildPaths.h"
#include "engine/sdk/ServicesSettings.h"
#include "tests/support/TestRuntime.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;

// Parses services JSON into a settings object and checks both the values and the errors written to
// the log. Parsing doesn't stop at a mistake: a bad key is logged with its path and its setting
// keeps the default, so the tests look at the returned settings and the logged errors together.
// The runtime is there for its log. The availability schedule is tested at the end without the
// fixture, since it is plain data with a lookup by time.
class ServicesSettingsTest : public ::testing::Test {
 protected:
  TestRuntime test;  // captures the log
};

TEST_F(ServicesSettingsTest, ReadsEveryKey) {
  const ServicesSettings settings = ParseServicesSettings(R"({
    "analytics": {
      "answerSeconds": 0.5, "dependencyStatus": "UnavailableMissing", "defaultApp": false,
      "remoteValues": {"vashemokri_ad_interval": 4294967357, "vashemokri_is_review_app": true, "name": "x"},
      "faultIn": {"FetchAsync": {"code": 7, "message": "offline"}, "ActivateAsync": {}},
      "throwIn": ["SetDefaultsAsync"], "neverAnswer": ["CheckAndFixDependenciesAsync"]
    },
    "consent": {
      "formRequired": true, "answer": "decline", "acceptedString": "2~1~dv.", "declinedString": "2~~dv.1",
      "privacyOptionsRequired": true, "debugGeography": "EEA", "testDeviceHashedIds": ["ABC"]
    },
    "mobileAds": {"neverAnswer": ["Initialize"]},
    "mediation": {
      "rewarded": {"availability": [[4, true], [0, false]], "seconds": 2.5, "outcome": "watch"},
      "interstitial": {"availability": [], "outcome": "closeEarly"},
      "paidImpression": {"valueMicros": 1500000, "currencyCode": "EUR"}
    }
  })", "services.json");
  // The streamed front() is evaluated only when the check fails, that is, when there is at least
  // one error to print.
  EXPECT_TRUE(test.Errors().empty()) << test.Errors().front();

  const AnalyticsSettings& analytics = settings.analytics;
  EXPECT_DOUBLE_EQ(analytics.calls.answerSeconds, 0.5);
  EXPECT_EQ(analytics.dependencyStatus, DependencyStatus::UnavailableMissing);
  EXPECT_FALSE(analytics.defaultApp);
  ASSERT_TRUE(analytics.remoteValues);
  // Remote values are kept as text whatever their JSON type: the number becomes "4294967357" and
  // the boolean "true". They come out ordered by key, so "name" is first although the file gives
  // it last.
  EXPECT_THAT(*analytics.remoteValues, ElementsAre(Pair("name", "x"), Pair("vashemokri_ad_interval", "4294967357"),
                                                   Pair("vashemokri_is_review_app", "true")));
  ASSERT_TRUE(analytics.calls.FaultOf("FetchAsync"));
  EXPECT_EQ(analytics.calls.FaultOf("FetchAsync")->code, 7);
  EXPECT_EQ(analytics.calls.FaultOf("FetchAsync")->message, "offline");
  // An empty fault object still makes the call fail, with a message made from the call's name.
  EXPECT_EQ(analytics.calls.FaultOf("ActivateAsync")->message, "ActivateAsync failed");
  EXPECT_FALSE(analytics.calls.FaultOf("SetDefaultsAsync"));
  EXPECT_TRUE(analytics.calls.Throws("SetDefaultsAsync"));
  EXPECT_TRUE(analytics.calls.NeverAnswers("CheckAndFixDependenciesAsync"));

  const ConsentSettings& consent = settings.consent;
  EXPECT_TRUE(consent.formRequired);
  EXPECT_EQ(consent.answer, ConsentAnswer::Decline);
  EXPECT_EQ(consent.acceptedString, "2~1~dv.");
  EXPECT_EQ(consent.declinedString, "2~~dv.1");
  EXPECT_TRUE(consent.privacyOptionsRequired);
  EXPECT_EQ(consent.requestDebugSettings.debugGeography, DebugGeography::EEA);
  EXPECT_THAT(consent.requestDebugSettings.testDeviceHashedIds, ElementsAre("ABC"));
  EXPECT_TRUE(settings.mobileAds.calls.NeverAnswers("Initialize"));

  const MediationSettings& mediation = settings.mediation;
  EXPECT_THAT(mediation.rewarded.availability, ElementsAre(Pair(0.0, false), Pair(4.0, true)));  // sorted
  EXPECT_DOUBLE_EQ(mediation.rewarded.seconds, 2.5);
  EXPECT_EQ(mediation.rewarded.outcome, AdOutcome::Watch);
  // An empty list is a valid schedule and replaces the default one, after which the format is
  // never available.
  EXPECT_TRUE(mediation.interstitial.availability.empty());
  EXPECT_EQ(mediation.interstitial.outcome, AdOutcome::CloseEarly);
  // The script has no key for raised; giving a paidImpression object is what turns it on.
  EXPECT_TRUE(mediation.paidImpression.raised);
  ASSERT_TRUE(mediation.paidImpression.value);
  EXPECT_EQ(mediation.paidImpression.value->valueMicros, 1500000);
  EXPECT_EQ(mediation.paidImpression.value->currencyCode, "EUR");
}

// No key is required: an empty object parses without an error. The remote values are absent rather
// than empty, which is what makes a fetch fail as offline, and the ad formats are available from
// the start because the default schedule isn't an empty one.
TEST_F(ServicesSettingsTest, DefaultsAreOfflineAnalyticsNoFormAndAdsThatWaitForThePerson) {
  const ServicesSettings settings = ParseServicesSettings("{}", "services.json");
  EXPECT_FALSE(settings.analytics.remoteValues);
  EXPECT_EQ(settings.analytics.dependencyStatus, DependencyStatus::Available);
  EXPECT_FALSE(settings.consent.formRequired);
  EXPECT_EQ(settings.consent.requestDebugSettings.debugGeography, DebugGeography::Disabled);
  EXPECT_TRUE(settings.consent.requestDebugSettings.testDeviceHashedIds.empty());
  EXPECT_EQ(settings.mediation.rewarded.outcome, AdOutcome::Ask);
  EXPECT_TRUE(settings.mediation.rewarded.AvailableAt(0.0));
  EXPECT_FALSE(settings.mediation.paidImpression.raised);
  EXPECT_TRUE(test.Errors().empty());
}

TEST_F(ServicesSettingsTest, ReportsEveryProblemWithItsKeyPathAndKeepsTheDefault) {
  const ServicesSettings settings = ParseServicesSettings(R"({
    "analytics": {"answerSeconds": -1, "defaultApp": "yes", "faultIn": {"FetchAsync": {"code": 1.5}}},
    "consent": {"answer": "maybe", "testDeviceHashedIds": [1]},
    "mediation": {"rewarded": {"availability": [[1]], "colour": 3}, "paidImpression": 5},
    "ads": {}
  })", "my-services.json");
  // ElementsAre asks for exactly these errors in this order. The order is that in which the keys
  // are read, not that of the file: the fault code is reported before defaultApp, which stands
  // earlier in the text. Unknown keys are errors too, so a misspelt name doesn't pass unnoticed.
  EXPECT_THAT(test.Errors(),
              ElementsAre(HasSubstr("my-services.json: analytics.answerSeconds: expected a number of seconds"),
                          HasSubstr("my-services.json: analytics.faultIn.FetchAsync.code: expected a whole number"),
                          HasSubstr("my-services.json: analytics.defaultApp: expected true or false"),
                          HasSubstr("my-services.json: consent.answer: expected one of \"ask\" \"accept\" \"decline\""),
                          HasSubstr("my-services.json: consent.testDeviceHashedIds: expected a list of strings"),
                          HasSubstr("my-services.json: mediation.rewarded.availability: expected a list of [seconds"),
                          HasSubstr("my-services.json: mediation.rewarded.colour: unknown key"),
                          HasSubstr("my-services.json: mediation.paidImpression: expected an object"),
                          HasSubstr("my-services.json: ads: unknown key")));
  // A rejected value leaves its own field at the default: -1 seconds becomes 0, and the malformed
  // schedule leaves the rewarded video available from 0 s.
  EXPECT_DOUBLE_EQ(settings.analytics.calls.answerSeconds, 0.0);
  EXPECT_TRUE(settings.analytics.defaultApp);
  EXPECT_EQ(settings.consent.answer, ConsentAnswer::Ask);
  EXPECT_TRUE(settings.mediation.rewarded.AvailableAt(0.0));
  EXPECT_FALSE(settings.mediation.paidImpression.raised);
}

// Text that can't be parsed and a file that can't be read each log one error and return normally;
// an exception from either call would fail the test.
TEST_F(ServicesSettingsTest, AFileThatIsNotJsonOrMissingKeepsTheDefaults) {
  ParseServicesSettings("{ not json", "broken.json");
  LoadServicesSettings(test.dataDirectory() + "/missing.json");
  EXPECT_THAT(test.Errors(), ElementsAre(HasSubstr("broken.json: not valid JSON"), HasSubstr("missing.json' can't be read")));
}

TEST_F(ServicesSettingsTest, TheShippedFileReadsCleanly) {
  // Reads the file from the source tree, so a key that is unknown or has the wrong type in the
  // shipped settings fails here.
  LoadServicesSettings(TINYTASKS_SOURCE_DIR "/assets/config/services.json");
  EXPECT_TRUE(test.Errors().empty()) << test.Errors().front();
}

TEST(AdAvailabilityTest, EachEntryHoldsUntilTheNext) {
  AdFormatSettings format;
  format.availability = {{0.0, false}, {2.0, true}, {5.0, false}};
  struct Case {
    double seconds;
    bool available;
  };
  // An entry applies from its own second on: 1.99 is still false, 2.0 already true, and 5.0 false
  // again. The last entry has no end, so 100 s gives the same as 5 s.
  for (const Case& c : {Case{0.0, false}, Case{1.99, false}, Case{2.0, true}, Case{4.9, true}, Case{5.0, false},
                        Case{100.0, false}}) {
    EXPECT_EQ(format.AvailableAt(c.seconds), c.available) << c.seconds << " s";
  }
  // With a single entry at 3 s, the time before it counts as unavailable; the later value isn't
  // extended backwards.
  format.availability = {{3.0, true}};
  EXPECT_FALSE(format.AvailableAt(1.0)) << "nothing before the first entry";
  format.availability.clear();
  EXPECT_FALSE(format.AvailableAt(10.0)) << "an empty schedule is never available";
}

}  // namespace
}  // namespace engine::testing
