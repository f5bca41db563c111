// The stand-ins' own panels: the consent form and the ad player, pressed through the real
// input and UI event path.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/sdk/SdkModuleTestSupport.h"
#include "engine/storage/PrefsStore.h"

namespace engine::testing {
namespace {

class SdkPanelsTest : public SdkTest {
 protected:
  // A tap on the middle of `button`, through input and the event system.
  void Tap(const Button& button) {
    const Vector3 centre = button.transform().position();  // an overlay canvas's world is screen pixels
    test.input().Tap(Vector2(centre.x, centre.y));
    // Gives the tap time to pass through the event system and the answer, which comes on a later
    // frame, time to arrive.
    test.StepFrames(3);
  }
};

TEST_F(SdkPanelsTest, TheConsentFormOpensWithTheFormAndItsButtonsAnswerIt) {
  Script(R"({"consent": {"formRequired": true, "acceptedString": "2~2878~dv.", "declinedString": "2~~dv.2878"}})");
  for (const bool accept : {true, false}) {
    SCOPED_TRACE(accept ? "accept" : "decline");
    // Without the reset the second round would start with the answer stored by the first, and no
    // form would be required.
    local.consent.Reset();
    local.consent.Update({}, [](std::optional<FormError>) {});
    test.Step();
    bool answered = false;
    // Turns true only when the callback ran and carried no error.
    local.consent.LoadAndShowConsentFormIfRequired([&](std::optional<FormError> error) { answered = !error; });
    test.Step();
    ConsentFormPanel* panel = sdk.consentFormPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(Find("ConsentForm"), nullptr);

    Tap(accept ? *panel->acceptButton() : *panel->declineButton());
    EXPECT_TRUE(answered);
    EXPECT_EQ(test.runtime().prefs.GetString(kAdditionalConsentKey), accept ? "2~2878~dv." : "2~~dv.2878");
    EXPECT_EQ(sdk.consentFormPanel(), nullptr);
    EXPECT_EQ(Find("ConsentForm"), nullptr);
  }
}

TEST_F(SdkPanelsTest, TheFormsBackdropKeepsTouchesFromTheGame) {
  Script(R"({"consent": {"formRequired": true}})");
  RectTransform& gameCanvas = RectTransform::CreateObject("GameCanvas");
  gameCanvas.gameObject().AddComponent<Canvas>();
  RectTransform& under = RectTransform::CreateObject("Under", &gameCanvas);
  under.SetSizeDelta(Vector2(1080.0f, 1920.0f));
  under.gameObject().AddComponent<Image>();
  int gameClicks = 0;
  under.gameObject().AddComponent<Button>()->onClick.AddListener([&] { ++gameClicks; });
  // Lies on the full-screen game button but beside the form, so only the form's backdrop can catch
  // a tap here.
  const Vector2 outsideTheForm(540.0f, 100.0f);

  local.consent.Update({}, [](std::optional<FormError>) {});
  test.Step();
  local.consent.LoadAndShowConsentFormIfRequired([](std::optional<FormError>) {});
  test.Step();
  ASSERT_NE(sdk.consentFormPanel(), nullptr);
  test.input().Tap(outsideTheForm);
  test.StepFrames(3);
  EXPECT_EQ(gameClicks, 0);

  local.consent.AnswerForm(true);
  test.Step();
  // The same tap at the same point now counts, which also proves that the earlier zero came from
  // the backdrop and not from a point that misses the button.
  test.input().Tap(outsideTheForm);
  test.StepFrames(3);
  EXPECT_EQ(gameClicks, 1) << "the game takes touches again once the form is gone";
}

TEST_F(SdkPanelsTest, TheAdPlayerCountsDownAndItsCloseButtonDecidesTheReward) {
  Script(R"({"mediation": {"rewarded": {"seconds": 3}}})");
  local.mediation.Init({});
  test.Step();
  struct Case {
    double closeAfter;
    bool rewarded;
  };
  // After 1.2 s of the 3 s video 1.8 s remain, shown as 2, and closing forfeits the reward. After
  // 3.1 s the reward is earned, yet the panel stays open: with no outcome scripted, the ad waits
  // for the close button.
  for (const Case& c : {Case{1.2, false}, Case{3.1, true}}) {
    SCOPED_TRACE(c.closeAfter);
    std::optional<bool> result;
    local.mediation.ShowRewardedVideo([&](bool rewarded) { result = rewarded; });
    test.Step();
    ASSERT_NE(sdk.videoAdPanel(), nullptr);
    EXPECT_EQ(sdk.videoAdPanel()->countdownText(), "Reward in 3 s");
    test.StepSeconds(c.closeAfter);
    EXPECT_EQ(sdk.videoAdPanel()->countdownText(),
              c.rewarded ? "Reward earned: you may close the video" : "Reward in 2 s");
    Tap(*sdk.videoAdPanel()->closeButton());
    EXPECT_EQ(result, c.rewarded);
    EXPECT_EQ(sdk.videoAdPanel(), nullptr);
  }
}

TEST_F(SdkPanelsTest, AnInterstitialShowsItsOwnPanelAndClosesItselfWhenPlayedOut) {
  Script(R"({"mediation": {"interstitial": {"seconds": 2, "outcome": "watch"}}})");
  local.mediation.Init({});
  test.Step();
  int closings = 0;
  local.mediation.ShowInterstitial([&] { ++closings; });
  test.Step();
  ASSERT_NE(sdk.videoAdPanel(), nullptr);
  EXPECT_EQ(sdk.videoAdPanel()->countdownText(), "Closes in 2 s");
  // The scripted "watch" outcome ends the ad after its 2 s, so the panel goes without a tap.
  test.StepSeconds(2.1);
  EXPECT_EQ(closings, 1);
  EXPECT_EQ(sdk.videoAdPanel(), nullptr);
  EXPECT_EQ(Find("VideoAd"), nullptr);
}

}  // namespace
}  // namespace engine::testing
