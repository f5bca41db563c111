// The consent stand-in: when a form is required, how its answer is published, and what it
// keeps across runs.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "engine/sdk/AdditionalConsent.h"
#include "tests/engine/sdk/SdkModuleTestSupport.h"
#include "engine/storage/PrefsStore.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class LocalConsentTest : public SdkTest {
 protected:
  std::optional<FormError> Update(DebugGeography geography = DebugGeography::Disabled) {
    ConsentRequestParameters request;
    request.debugSettings.debugGeography = geography;
    return AwaitAnswer([&](ConsentCallback done) { local.consent.Update(request, done); });
  }
  std::optional<FormError> LoadAndShow() {
    return AwaitAnswer([&](ConsentCallback done) { local.consent.LoadAndShowConsentFormIfRequired(done); });
  }
  // Starts the call, then steps until its callback has run, for at most 120 frames. An empty
  // result means success, but it is also what a call without an answer would return; the
  // EXPECT_TRUE tells the two apart.
  std::optional<FormError> AwaitAnswer(const std::function<void(ConsentCallback)>& call) {
    bool answered = false;
    std::optional<FormError> error;
    call([&](std::optional<FormError> answer) {
      answered = true;
      error = answer;
    });
    for (int frame = 0; frame < 120 && !answered; ++frame) test.Step();
    EXPECT_TRUE(answered);
    return error;
  }
  std::string PublishedString() { return test.runtime().prefs.GetString(kAdditionalConsentKey, "<none>"); }
};

// The debug geography overrides formRequired in both directions: EEA asks although it is false,
// NotEEA doesn't ask although it is true. A declined form still ends as Obtained and allows ad
// requests, since the status records that an answer exists, and only the published string tells
// which one.
TEST_F(LocalConsentTest, WhetherAFormIsRequiredAndWhatItsAnswerPublishes) {
  struct Case {
    const char* name;
    bool formRequired;
    DebugGeography geography;
    const char* answer;
    ConsentStatus afterUpdate;
    ConsentStatus afterForm;
    const char* published;
    bool canRequestAds;
  };
  const Case cases[] = {
      {"required, accepted", true, DebugGeography::Disabled, "accept", ConsentStatus::Required, ConsentStatus::Obtained,
       "2~2878~dv.", true},
      {"required, declined", true, DebugGeography::Disabled, "decline", ConsentStatus::Required,
       ConsentStatus::Obtained, "2~~dv.2878", true},
      {"not required", false, DebugGeography::Disabled, "accept", ConsentStatus::NotRequired,
       ConsentStatus::NotRequired, "<none>", true},
      {"debug EEA asks", false, DebugGeography::EEA, "accept", ConsentStatus::Required, ConsentStatus::Obtained,
       "2~2878~dv.", true},
      {"debug outside EEA never asks", true, DebugGeography::NotEEA, "accept", ConsentStatus::NotRequired,
       ConsentStatus::NotRequired, "<none>", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // For the first row this builds {"consent": {"formRequired": true, "answer": "accept"}}. The
    // published strings aren't scripted, so the expected ones are the defaults.
    Script(std::string(R"({"consent": {"formRequired": )") + (c.formRequired ? "true" : "false") +
           R"(, "answer": ")" + c.answer + R"("}})");
    local.consent.Reset();
    EXPECT_FALSE(Update(c.geography));
    EXPECT_EQ(local.consent.consentStatus(), c.afterUpdate);
    EXPECT_FALSE(LoadAndShow());
    EXPECT_FALSE(local.consent.formShowing());
    EXPECT_EQ(local.consent.consentStatus(), c.afterForm);
    EXPECT_EQ(PublishedString(), c.published);
    EXPECT_EQ(local.consent.CanRequestAds(), c.canRequestAds);
  }
}

// With no "answer" in the script the form stays open until AnswerForm is called. Closing it takes
// effect at once, but the callback waits for the next frame. The accepted string differs from the
// default, which shows that the scripted one is published.
TEST_F(LocalConsentTest, AFormOnAskWaitsForThePersonsAnswer) {
  Script(R"({"consent": {"formRequired": true, "acceptedString": "2~1.2878~dv."}})");
  EXPECT_FALSE(Update());
  bool answered = false;
  local.consent.LoadAndShowConsentFormIfRequired([&](std::optional<FormError>) { answered = true; });
  test.StepSeconds(10.0);
  EXPECT_TRUE(local.consent.formShowing());
  EXPECT_FALSE(answered);
  EXPECT_FALSE(local.consent.CanRequestAds());

  local.consent.AnswerForm(true);
  EXPECT_FALSE(local.consent.formShowing());
  EXPECT_FALSE(answered) << "the answer comes on a later frame";
  test.Step();
  EXPECT_TRUE(answered);
  EXPECT_EQ(PublishedString(), "2~1.2878~dv.");
}

TEST_F(LocalConsentTest, ScriptedErrorsAnswerWithTheirCodeAndMessage) {
  Script(R"({"consent": {"formRequired": true, "answer": "accept",
                         "faultIn": {"Update": {"code": 2, "message": "no connection"}}}})");
  const std::optional<FormError> error = Update();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->errorCode, 2);
  EXPECT_EQ(error->message, "no connection");
  EXPECT_EQ(local.consent.consentStatus(), ConsentStatus::Unknown);
  EXPECT_FALSE(local.consent.CanRequestAds());
  // The failed Update left the status Unknown, so this call answers without an error and shows no
  // form, although the script sets formRequired.
  EXPECT_FALSE(LoadAndShow()) << "with the status unknown no form is required";
}

TEST_F(LocalConsentTest, TheStoredAnswerIsObtainedConsentOnTheNextRunUntilReset) {
  Script(R"({"consent": {"formRequired": true, "answer": "decline"}})");
  Update();
  LoadAndShow();
  // A second object on the same prefs plays the part of a restarted program. It reports Obtained
  // without any Update, so the status can only come from what the first object stored.
  LocalConsent nextRun(test.runtime(), sdk.settings().consent, local.consentCalls, test.runtime().prefs);
  EXPECT_EQ(nextRun.consentStatus(), ConsentStatus::Obtained);
  nextRun.Reset();
  EXPECT_EQ(nextRun.consentStatus(), ConsentStatus::Unknown);
  EXPECT_FALSE(test.runtime().prefs.HasKey(kAdditionalConsentKey));
}

TEST_F(LocalConsentTest, ThePrivacyOptionsFormRewritesTheAnswer) {
  Script(R"({"consent": {"formRequired": true, "privacyOptionsRequired": true, "answer": "accept"}})");
  Update();
  LoadAndShow();
  EXPECT_EQ(local.consent.privacyOptionsRequirementStatus(), PrivacyOptionsRequirementStatus::Required);
  // Changes a single field of the live settings instead of scripting anew, so formRequired and
  // privacyOptionsRequired stay set. The answer is read when the form is shown, which is why the
  // string changes from the accepted to the declined one.
  sdk.settings().consent.answer = ConsentAnswer::Decline;
  EXPECT_FALSE(AwaitAnswer([&](ConsentCallback done) { local.consent.ShowPrivacyOptionsForm(done); }));
  EXPECT_EQ(PublishedString(), "2~~dv.2878");
}

TEST(AdditionalConsentTest, OnlyTheConsentedListOfTheStringCounts) {
  struct Case {
    const char* text;
    bool has2878;
  };
  // Only whole numbers between the first and second "~" count, so 12878 and 28780 don't match
  // 2878, nor does an id listed after "dv.". The last part may be absent, as in "1~7.2878", but a
  // text without any "~" grants nothing.
  for (const Case& c : {Case{"2~2878~dv.", true}, Case{"2~1.35.2878.41~dv.9", true}, Case{"1~7.2878", true},
                        Case{"2~12878~dv.", false}, Case{"2~28780.1~dv.", false}, Case{"2~~dv.2878", false},
                        Case{"2878", false}, Case{"", false}, Case{"2~x.2878y~dv.", false}}) {
    EXPECT_EQ(HasProviderConsent(c.text, 2878), c.has2878) << '"' << c.text << '"';
  }
  // An entry that isn't a number is skipped without ending the list: 35 is still found after "x".
  EXPECT_THAT(ConsentedProviders("2~1.x.35~dv.2"), ElementsAre(1, 35));
}

}  // namespace
}  // namespace engine::testing
