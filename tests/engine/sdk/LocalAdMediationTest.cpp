// The ad-mediation stand-in: availability over time, how a shown ad ends, and paid impressions.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "tests/engine/sdk/SdkModuleTestSupport.h"
#include "engine/time/TimeState.h"

namespace engine::testing {
namespace {

class LocalAdMediationTest : public SdkTest {
 protected:
  void Initialise() {
    local.mediation.Init({});
    // Init answers on a later frame, so initialized() turns true only after this step.
    test.Step();
    ASSERT_TRUE(local.mediation.initialized());
  }
};

// The checks fall at about 0, 1.5, 2.5 and 3.5 s after Initialise, half a second away from the
// entries at 1, 2 and 3 s, so the frame spent in Initialise can't tip a result. Had the 5 s before
// it counted, the rewarded video would already be available at the first check.
TEST_F(LocalAdMediationTest, AvailabilityFollowsTheScheduleFromInitialisation) {
  Script(R"({"mediation": {"rewarded": {"availability": [[0, false], [2, true]]},
                           "interstitial": {"availability": [[1, true], [3, false]]}}})");
  EXPECT_FALSE(local.mediation.IsInterstitialReady()) << "nothing before initialisation";
  test.StepSeconds(5.0);  // time before initialisation does not count
  Initialise();
  EXPECT_FALSE(local.mediation.IsRewardedVideoAvailable());
  EXPECT_FALSE(local.mediation.IsInterstitialReady());
  test.StepSeconds(1.5);
  EXPECT_FALSE(local.mediation.IsRewardedVideoAvailable());
  EXPECT_TRUE(local.mediation.IsInterstitialReady());
  test.StepSeconds(1.0);
  EXPECT_TRUE(local.mediation.IsRewardedVideoAvailable());
  test.StepSeconds(1.0);
  EXPECT_FALSE(local.mediation.IsInterstitialReady());
}

TEST_F(LocalAdMediationTest, HowARewardedVideoEnds) {
  struct Case {
    const char* name;
    const char* script;
    double closeAfter;    // the person presses close after this long (< 0: never)
    double watchSeconds;  // how long the test waits
    bool shows;
    std::optional<bool> result;
  };
  // The two rows that never show an ad differ in their answer: a fault answers false, while a call
  // that never answers leaves result empty even after 10 s.
  const Case cases[] = {
      {"played out", R"({"mediation": {"rewarded": {"seconds": 2, "outcome": "watch"}}})", -1, 2.5, true, true},
      {"closed halfway by itself", R"({"mediation": {"rewarded": {"seconds": 2, "outcome": "closeEarly"}}})", -1, 1.5,
       true, false},
      {"person closes after the countdown", R"({"mediation": {"rewarded": {"seconds": 1}}})", 1.2, 1.5, true, true},
      {"person closes early", R"({"mediation": {"rewarded": {"seconds": 3}}})", 1.0, 1.5, true, false},
      {"fails to show", R"({"mediation": {"faultIn": {"ShowRewardedVideo": {}}}})", -1, 0.5, false, false},
      {"never answers", R"({"mediation": {"neverAnswer": ["ShowRewardedVideo"]}})", -1, 10.0, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Script(c.script);
    Initialise();
    std::optional<bool> result;
    local.mediation.ShowRewardedVideo([&](bool rewarded) { result = rewarded; });
    EXPECT_EQ(local.mediation.showingAd().has_value(), c.shows);
    EXPECT_FALSE(local.mediation.IsRewardedVideoAvailable() && c.shows) << "nothing is available while an ad shows";
    const double start = test.runtime().time.unscaledTime;
    while (test.runtime().time.unscaledTime - start < c.watchSeconds) {
      // This fires on every frame from closeAfter on, so CloseAd is also called after the ad has
      // gone. The result must still be that of the first close: at 1.2 s of a 1 s video it is
      // true, at 1.0 s of a 3 s video false.
      if (c.closeAfter >= 0 && test.runtime().time.unscaledTime - start >= c.closeAfter) local.mediation.CloseAd();
      test.Step();
    }
    EXPECT_FALSE(local.mediation.showingAd().has_value());
    EXPECT_EQ(result, c.result);
  }
}

TEST_F(LocalAdMediationTest, AnInterstitialAnswersWhenClosedHoweverItEnds) {
  Script(R"({"mediation": {"interstitial": {"seconds": 2, "outcome": "closeEarly"}}})");
  Initialise();
  int closings = 0;
  local.mediation.ShowInterstitial([&] { ++closings; });
  // 1.2 s is short of the 2 s length, so the one closing counted here comes from the early end and
  // not from playing out.
  test.StepSeconds(1.2);
  EXPECT_EQ(closings, 1);
}

TEST_F(LocalAdMediationTest, EveryShownAdRaisesAPaidImpressionWithTheScriptedValue) {
  Script(R"({"mediation": {"rewarded": {"outcome": "watch", "seconds": 1},
                           "interstitial": {"outcome": "watch", "seconds": 1},
                           "paidImpression": {"valueMicros": 1500000, "currencyCode": "USD"}}})");
  Initialise();
  std::vector<std::string> paid;
  // The handler reads value without a check, which holds only while the script gives
  // paidImpression a value.
  local.mediation.rewardedVideoPaid.Add([&](const std::optional<AdValue>& value, const AdResponseInfo&) {
    paid.push_back("rewarded " + std::to_string(value->valueMicros) + " " + value->currencyCode);
  });
  local.mediation.interstitialPaid.Add([&](const std::optional<AdValue>& value, const AdResponseInfo&) {
    paid.push_back("interstitial " + std::to_string(value->valueMicros));
  });
  local.mediation.ShowRewardedVideo({});
  EXPECT_TRUE(paid.empty()) << "never inside the call";
  test.StepSeconds(1.5);
  local.mediation.ShowInterstitial({});
  test.StepSeconds(1.5);
  EXPECT_THAT(paid, ::testing::ElementsAre("rewarded 1500000 USD", "interstitial 1500000"));

  sdk.settings().mediation.paidImpression.value.reset();
  // The first handler must go before the next ad: it dereferences the value that was just reset.
  // The impression itself is still raised, now with an empty value.
  local.mediation.rewardedVideoPaid.RemoveAll();
  bool withoutValue = false;
  local.mediation.rewardedVideoPaid.Add(
      [&](const std::optional<AdValue>& value, const AdResponseInfo&) { withoutValue = !value; });
  local.mediation.ShowRewardedVideo({});
  test.Step();
  EXPECT_TRUE(withoutValue);
}

}  // namespace
}  // namespace engine::testing
