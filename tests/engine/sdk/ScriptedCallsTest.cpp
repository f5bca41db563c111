// How every stand-in answers: through the main loop, on a later frame, after the scripted delay
// of unscaled time, or never; and scripted throws.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "tests/engine/sdk/SdkModuleTestSupport.h"
#include "engine/time/TimeState.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

using ScriptedCallsTest = SdkTest;

TEST_F(ScriptedCallsTest, AnAnswerNeverComesInsideItsCallButOnALaterFrame) {
  Script("{}");
  bool answered = false;
  local.mediation.Init([&] { answered = true; });
  EXPECT_FALSE(answered);
  const int frameOfCall = test.runtime().time.frameCount;
  test.Step();
  EXPECT_TRUE(answered);
  EXPECT_EQ(test.runtime().time.frameCount, frameOfCall + 1);
}

TEST_F(ScriptedCallsTest, TheAnswerDelayRunsOnUnscaledTimeAndHoldsWhenTheGameIsStopped) {
  Script(R"({"mobileAds": {"answerSeconds": 0.5}})");
  // Scaled time stands still at 0, so the 0.5 s delay can only run out on unscaled time: not yet
  // at 0.45 s, but by 0.55 s.
  test.runtime().time.timeScale = 0.0f;
  bool answered = false;
  local.mobileAds.Initialize([&] { answered = true; });
  test.StepSeconds(0.45);
  EXPECT_FALSE(answered);
  test.StepSeconds(0.1);
  EXPECT_TRUE(answered);
  EXPECT_TRUE(local.mobileAds.initialized());
}

TEST_F(ScriptedCallsTest, ACallThatNeverAnswersLeavesItsCallbackUncalled) {
  Script(R"({"mobileAds": {"neverAnswer": ["Initialize"]}})");
  bool answered = false;
  local.mobileAds.Initialize([&] { answered = true; });
  test.StepSeconds(5.0);
  EXPECT_FALSE(answered);
  // The call's effect is held back together with its callback.
  EXPECT_FALSE(local.mobileAds.initialized());
}

TEST_F(ScriptedCallsTest, AScriptedThrowThrowsSdkErrorAndTheJournalKeepsTheCall) {
  Script(R"({"analytics": {"throwIn": ["SetCrashCollectionEnabled"]}})");
  local.crashReporting.SetReportUncaughtExceptionsAsFatal(true);
  // The call is journaled even though it throws, but its effect isn't applied, so
  // collectionEnabled() stays false.
  EXPECT_THROW(local.crashReporting.SetCrashCollectionEnabled(true), SdkError);
  EXPECT_FALSE(local.crashReporting.collectionEnabled());
  EXPECT_THAT(local.analyticsCalls.journal(),
              ElementsAre("SetReportUncaughtExceptionsAsFatal", "SetCrashCollectionEnabled"));
}

TEST_F(ScriptedCallsTest, PendingAnswersGoWithTheirRuntime) {
  // A runtime of its own, because the fixture's can't be destroyed in the middle of a test.
  auto runtime = std::make_unique<TestRuntime>();
  bool answered = false;
  runtime->runtime().FindModule<SdkModule>()->local().mobileAds.Initialize([&] { answered = true; });
  runtime.reset();
  EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace engine::testing
