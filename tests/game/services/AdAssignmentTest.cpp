// Rewarded videos: which action runs for each way a request can go, the failure popup, and the
// time scale and audio afterwards.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "engine/audio/AudioModule.h"
#include "tests/game/services/ServicesSceneFixture.h"

namespace game::testing {
namespace {

// One scripted way for a request to go and what must follow. With completes and fails both 0,
// neither action may run.
struct RequestCase {
  const char* name;
  const char* mediation;  // the services file's "mediation" section
  bool testMode;
  int completes;
  int fails;
  bool popup;
  const char* logLine;  // "" when none is expected
};
void PrintTo(const RequestCase& c, std::ostream* out) { *out << c.name; }

class AdAssignmentTest : public ServicesSceneTest {
 protected:
  // The frame after AddAds is needed: until the popup has started, it is not hidden and its OK
  // button does nothing.
  void SetUp() override {
    AddAds();
    test.Step();  // the popup's start hides it and wires OK
  }
  // A request as the shell makes one, counting the actions that run.
  void Request(const char* where = "Hint") {
    // The two actions only count, so a test can tell an action that ran twice from one that ran
    // once.
    ads->ShowRewardedVideo([this] { ++completes; }, [this] { ++fails; }, where);
  }
  void InitialiseMediation() {
    ads->Init();
    test.Step();
  }
  int completes = 0;
  int fails = 0;
};

class RewardedRequestTest : public AdAssignmentTest, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(RewardedRequestTest, RunsTheRightActionAndHoldsTheGameOnlyForAFailedVideo) {
  const RequestCase& c = GetParam();
  Script(std::string(R"({"mediation": )") + c.mediation + "}");
  InitialiseMediation();
  ads->testMode = c.testMode;
  // One half differs from both the popup's 0 and the usual 1, so giving back the old scale cannot
  // be mistaken for a reset to 1.
  test.runtime().time.timeScale = 0.5f;  // a slowed screen, to see what comes back after the popup

  Request("SkipFree");
  // Longer than the longest scripted video, 2 s, so an action that has not run by now counts as
  // not run.
  test.StepSeconds(3.0);
  EXPECT_EQ(completes, c.completes);
  EXPECT_EQ(fails, c.fails);
  EXPECT_EQ(popup->IsShowing(), c.popup);
  // An open popup stops time and pauses the audio; in the other cases the screen keeps its 0.5.
  EXPECT_FLOAT_EQ(test.runtime().time.timeScale, c.popup ? 0.0f : 0.5f);
  EXPECT_EQ(engine::Audio().pause, c.popup);
  if (*c.logLine) {
    EXPECT_TRUE(test.Logged(c.logLine)) << c.logLine;
  }
  // Test mode completes without reaching the mediation, so the line with the request's place is
  // logged only outside it.
  EXPECT_EQ(test.Logged("Show rewardedVideo - SkipFree"), !c.testMode);

  if (c.popup) {
    okButton->onClick.Invoke();
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_FLOAT_EQ(test.runtime().time.timeScale, 0.5f) << "OK gives back the time scale it found";
    EXPECT_FALSE(engine::Audio().pause);
  }
}

// The popup belongs to a video that was available but failed or was closed early. With nothing to
// show, the failure action runs without a popup, and an interstitial that is watched counts as a
// completed request. A request that is never answered runs neither action and leaves time and
// audio alone.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RewardedRequestTest,
    ::testing::Values(
        RequestCase{"TestModeCompletesAtOnce", R"({"rewarded": {"availability": []}})", true, 1, 0, false, ""},
        RequestCase{"Watched", R"({"rewarded": {"seconds": 1, "outcome": "watch"}})", false, 1, 0, false,
                    "Show rewardedVideo success"},
        RequestCase{"FailedToShow", R"({"faultIn": {"ShowRewardedVideo": {}}})", false, 0, 1, true,
                    "Show rewardedVideo failed"},
        RequestCase{"ClosedEarly", R"({"rewarded": {"seconds": 2, "outcome": "closeEarly"}})", false, 0, 1, true,
                    "Show rewardedVideo failed"},
        RequestCase{"InterstitialInstead",
                    R"({"rewarded": {"availability": []}, "interstitial": {"seconds": 1, "outcome": "watch"}})", false,
                    1, 0, false, ""},
        RequestCase{"NothingAvailable", R"({"rewarded": {"availability": []}, "interstitial": {"availability": []}})",
                    false, 0, 1, false, ""},
        RequestCase{"NeverAnswers", R"({"neverAnswer": ["ShowRewardedVideo"]})", false, 0, 0, false, ""}),
    [](const ::testing::TestParamInfo<RequestCase>& info) { return info.param.name; });

TEST_F(AdAssignmentTest, NothingAvailableFailsInsideTheCallAndAVideoAnswersOnALaterFrame) {
  Script(R"({"mediation": {"rewarded": {"availability": []}, "interstitial": {"availability": []}}})");
  InitialiseMediation();
  // No frame is stepped before the check: the failure action runs before ShowRewardedVideo
  // returns, so a caller must be ready for it by then.
  Request();
  EXPECT_EQ(fails, 1) << "at once";

  // Even a video of zero seconds does not complete inside the call.
  Script(R"({"mediation": {"rewarded": {"seconds": 0, "outcome": "watch"}}})");
  Request();
  EXPECT_EQ(completes, 0);
  test.StepFrames(3);
  EXPECT_EQ(completes, 1);
}

TEST_F(AdAssignmentTest, ThePopupOverAStoppedScreenLeavesItStopped) {
  // The scale found is already 0, so OK must give back 0 and not start the screen again.
  test.runtime().time.timeScale = 0.0f;
  popup->ShowPopup();
  popup->ShowPopup();  // a second failure while open changes nothing
  okButton->onClick.Invoke();
  EXPECT_FLOAT_EQ(test.runtime().time.timeScale, 0.0f);
  EXPECT_FALSE(popup->IsShowing());
}

TEST_F(AdAssignmentTest, OkKeepsExactlyOneListenerAndOnlyAnOpenPopupGivesBackTime) {
  EXPECT_EQ(okButton->onClick.runtimeListenerCount(), 1);
  AdsErrorPopup* newcomer = engine::GameObject::Create("AdsErrorPopup (2)")->AddComponent<AdsErrorPopup>();
  // Both popups share one button, so a newcomer that wired itself would raise the listener count
  // to 2.
  newcomer->okButton = okButton;
  test.StepFrames(2);
  EXPECT_EQ(AdsErrorPopup::Instance(), popup);
  EXPECT_EQ(okButton->onClick.runtimeListenerCount(), 1);
  EXPECT_NE(engine::Find("AdsErrorPopup (2)"), nullptr) << "the newcomer removes only its component";

  // No popup is open, so the click must leave this scale as it is and not write a stored one over
  // it.
  test.runtime().time.timeScale = 0.25f;
  okButton->onClick.Invoke();
  EXPECT_FLOAT_EQ(test.runtime().time.timeScale, 0.25f);
}

}  // namespace
}  // namespace game::testing
