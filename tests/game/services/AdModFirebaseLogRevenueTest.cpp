// "ad_impression": its six parameters in order, the value in double precision, and no handler
// outliving its component.
#include <fstream>

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "tests/game/services/ServicesSceneFixture.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Invokes the paid hooks of the scripted mediation and reads back what the reporter passed to the
// recording analytics and to the log. SetUp adds the reporter and steps one frame; before that
// frame Paid would reach hooks with nobody attached. Paid calls a hook directly, so the tests that
// rely on it need no mediation start and no shown video. The last test takes the long way: it
// initialises the mediation, shows a scripted video and lets that raise the hook.
class AdModFirebaseLogRevenueTest : public ServicesSceneTest {
 protected:
  void SetUp() override {
    reporter = Add<AdModFirebaseLogRevenue>("Revenue");
    test.Step();  // its start attaches the handlers
  }
  // Formats other than RewardedVideo all go to the interstitial hook, so a further format needs
  // its own branch here. A nullopt value stands for an impression that came without one.
  void Paid(engine::AdFormat format, std::optional<engine::AdValue> value) {
    auto& hook = format == engine::AdFormat::RewardedVideo ? local.mediation.rewardedVideoPaid
                                                          : local.mediation.interstitialPaid;
    hook.Invoke(value, engine::AdResponseInfo{});
  }
  AdModFirebaseLogRevenue* reporter = nullptr;
};

TEST_F(AdModFirebaseLogRevenueTest, SendsSixParametersInOrderWithTheValueInDoublePrecision) {
  Paid(engine::AdFormat::RewardedVideo, engine::AdValue{1'500'000, "USD"});
  ASSERT_EQ(local.analytics.events().size(), 1u);
  const engine::RecordedEvent& event = local.analytics.events()[0];
  EXPECT_EQ(event.name, "ad_impression");
  std::vector<std::string> names;
  // ElementsAre on the collected names fixes their number as well as their order, so a seventh
  // parameter would fail here.
  for (const auto& parameter : event.parameters) names.push_back(parameter.name);
  EXPECT_THAT(names, ElementsAre("ad_platform", "ad_source", "ad_unit_name", "ad_format", "value", "currency"));
  EXPECT_EQ(std::get<std::string>(event.parameters[0].value), "Admod");
  EXPECT_EQ(std::get<std::string>(event.parameters[1].value), "Admod");
  EXPECT_EQ(std::get<std::string>(event.parameters[2].value), "Admod");
  EXPECT_EQ(std::get<std::string>(event.parameters[3].value), "RewardedVideo");
  // 1,500,000 micros / 1,000,000 = 1.5, which a double holds exactly. std::get<double> throws if
  // the parameter holds another type, so the type is checked too.
  EXPECT_EQ(std::get<double>(event.parameters[4].value), 1.5);
  EXPECT_EQ(std::get<std::string>(event.parameters[5].value), "USD");
  EXPECT_TRUE(test.Logged("-------- Rewarded video paid 1500000 USD"));

  std::ifstream file(local.analytics.eventsFilePath());
  std::string line;
  std::getline(file, line);
  EXPECT_EQ(line,
            R"({"name":"ad_impression","parameters":[{"name":"ad_platform","type":"string","value":"Admod"},)"
            R"({"name":"ad_source","type":"string","value":"Admod"},{"name":"ad_unit_name","type":"string","value":"Admod"},)"
            R"({"name":"ad_format","type":"string","value":"RewardedVideo"},{"name":"value","type":"double","value":1.5},)"
            R"({"name":"currency","type":"string","value":"USD"}]})");
}

TEST_F(AdModFirebaseLogRevenueTest, ValuesAreTheMicrosOverAMillionWithoutSinglePrecisionRounding) {
  struct Case {
    int64_t micros;
    double value;
  };
  // As a float, 123456.789012 would be rounded to a step of 1/128, and its micros do not fit in 32
  // bits. The zero case shows that a value of 0 is still sent, unlike a missing one.
  for (const Case& c : {Case{1'200'001, 1.200001}, Case{1, 0.000001}, Case{0, 0.0},
                        Case{123'456'789'012, 123456.789012}}) {
    Paid(engine::AdFormat::Interstitial, engine::AdValue{c.micros, "EUR"});
    EXPECT_EQ(std::get<double>(local.analytics.events().back().parameters[4].value), c.value) << c.micros;
  }
  EXPECT_EQ(std::get<std::string>(local.analytics.events().back().parameters[3].value), "InterstitialAd");
  EXPECT_TRUE(test.Logged("-------- Interstitial paid 1200001 EUR"));
}

TEST_F(AdModFirebaseLogRevenueTest, AnImpressionWithoutAValueSendsAndLogsNothing) {
  // Drops the lines logged so far, because the check below wants a wholly empty log.
  test.ClearLog();
  Paid(engine::AdFormat::RewardedVideo, std::nullopt);
  EXPECT_THAT(local.analytics.events(), IsEmpty());
  EXPECT_THAT(test.log(), IsEmpty());
}

TEST_F(AdModFirebaseLogRevenueTest, IsSentWhateverTheStateOfTheAnalyticsStart) {
  AddAnalytics();  // a start that has not ended
  // Guards the premise: with the start already over, the test would prove nothing.
  ASSERT_FALSE(firebase->isFirebaseReady);
  Paid(engine::AdFormat::RewardedVideo, engine::AdValue{10, "USD"});
  EXPECT_EQ(local.analytics.events().size(), 1u);
}

TEST_F(AdModFirebaseLogRevenueTest, NoHandlerOutlivesItsComponent) {
  engine::Destroy(reporter);
  // The removal gets a frame to take effect before the hooks are checked.
  test.Step();
  EXPECT_TRUE(local.mediation.rewardedVideoPaid.Empty());
  EXPECT_TRUE(local.mediation.interstitialPaid.Empty());
  Paid(engine::AdFormat::RewardedVideo, engine::AdValue{10, "USD"});
  EXPECT_THAT(local.analytics.events(), IsEmpty());
}

TEST_F(AdModFirebaseLogRevenueTest, AShownVideoWithAPaidImpressionIsReported) {
  Script(R"({"mediation": {"rewarded": {"outcome": "watch", "seconds": 1},
                           "paidImpression": {"valueMicros": 1500000, "currencyCode": "USD"}}})");
  // The video is shown on an initialised mediation; it runs for 1 s, which the 2 s stepped below
  // cover.
  local.mediation.Init({});
  test.Step();
  local.mediation.ShowRewardedVideo({});
  test.StepSeconds(2.0);
  ASSERT_EQ(local.analytics.events().size(), 1u);
  EXPECT_EQ(std::get<double>(local.analytics.events()[0].parameters[4].value), 1.5);
}

}  // namespace
}  // namespace game::testing
