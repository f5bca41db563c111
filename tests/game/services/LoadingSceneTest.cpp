// The services as the loading scene holds them: the whole start-up, the failure popup pressed
// through the real UI, and the scene made a second time.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "engine/runtime/Runtime.h"
#include "tests/game/services/ServicesSceneFixture.h"
#include "engine/storage/PrefsStore.h"
#include "engine/time/TimeState.h"

namespace game::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The services here come from the scene file, not from the fixture's Add methods, so the fixture's
// pointers stay null and the tests go through Instance().
class LoadingSceneTest : public ServicesSceneTest {
 protected:
  void LoadLoadingScene() {
    // A failed ASSERT leaves just this helper, not the calling test, which carries on with its
    // next line.
    ASSERT_TRUE(test.LoadScene("Loading"));
    EXPECT_THAT(test.Errors(), IsEmpty());
  }
  // Uses the button's transform position directly as the input position, then steps three frames
  // so that the press and release are handled before the caller checks the result.
  void Tap(const engine::Button& button) {
    const engine::Vector3 centre = button.transform().position();
    test.input().Tap(engine::Vector2(centre.x, centre.y));
    test.StepFrames(3);
  }
};

TEST_F(LoadingSceneTest, TheServicesStartUpAndTheLevelEventsFlow) {
  Script(R"({"analytics": {"answerSeconds": 0.2, "remoteValues": {"vashemokri_ad_interval": 90}},
             "consent": {"formRequired": true, "answer": "accept"},
             "mediation": {"answerSeconds": 0.3}})");
  LoadLoadingScene();
  FirebaseInit* firebase = FirebaseInit::Instance();
  ASSERT_NE(firebase, nullptr);
  int ready = 0;
  // Registered before the first step; the start has not ended yet, so the count comes from the
  // real end of the start.
  firebase->WhenStartEnded(firebase, [&] { ++ready; });

  test.StepSeconds(1.0);
  EXPECT_EQ(ready, 1);
  EXPECT_TRUE(firebase->isFirebaseReady);
  EXPECT_EQ(firebase->adInterval, 90);

  test.StepSeconds(5.0);  // the consent start at 1 s, its 3 s wait, the form
  // The fallback -1 keeps "no answer stored" apart from 0, a stored refusal.
  EXPECT_EQ(test.runtime().prefs.GetInt("gdpr", -1), 1);
  EXPECT_TRUE(local.mediation.initialized());
  EXPECT_TRUE(local.mobileAds.initialized());
  EXPECT_FALSE(engine::Find("InternetChecker")->transform().Find("InternetErrorPanel")->gameObject().activeSelf());

  EventTracker::Instance()->TrackLevelStart("Lv1");
  EXPECT_THAT(EventNames(), ElementsAre("level_start", "level_start_Lv1"));
  EXPECT_THAT(test.Errors(), IsEmpty());
}

TEST_F(LoadingSceneTest, AFailedVideoHoldsTheGameBehindThePopupUntilOkIsPressed) {
  Script(R"({"mediation": {"faultIn": {"ShowRewardedVideo": {}}}})");
  LoadLoadingScene();
  test.StepSeconds(0.5);
  // Initialises the mediation directly, so the test need not go through the consent flow first.
  local.mediation.Init({});
  test.Step();
  // A value other than 1 shows that closing the popup restores the earlier time scale and does not
  // simply set it to 1.
  test.runtime().time.timeScale = 0.75f;

  int fails = 0;
  AdAssignment::Instance()->ShowRewardedVideo({}, [&] { ++fails; }, "Hint");
  test.StepFrames(2);
  AdsErrorPopup* popup = AdsErrorPopup::Instance();
  ASSERT_NE(popup, nullptr);
  // The failure callback has already run while the popup is still open; it does not wait for OK.
  EXPECT_EQ(fails, 1);
  EXPECT_TRUE(popup->IsShowing());
  EXPECT_FLOAT_EQ(test.runtime().time.timeScale, 0.0f);

  // The time scale is 0 at this point, so the tap also shows that the UI still answers while the
  // game is held.
  Tap(*popup->okButton);
  EXPECT_FALSE(popup->IsShowing());
  EXPECT_FLOAT_EQ(test.runtime().time.timeScale, 0.75f);
}

TEST_F(LoadingSceneTest, MadeASecondTimeTheLongLivedServicesStayOneEach) {
  Script(R"({"analytics": {"remoteValues": {}}})");
  LoadLoadingScene();
  test.StepSeconds(0.5);
  FirebaseInit* firebase = FirebaseInit::Instance();
  AdAssignment* ads = AdAssignment::Instance();
  AdsErrorPopup* popup = AdsErrorPopup::Instance();
  // Kept for comparison alone and not dereferenced after the second load, since a new checker
  // replaces this one.
  InternetChecker* firstChecker = InternetChecker::Instance();

  LoadLoadingScene();
  test.StepSeconds(0.5);
  EXPECT_EQ(FirebaseInit::Instance(), firebase);
  EXPECT_EQ(AdAssignment::Instance(), ads);
  EXPECT_EQ(AdsErrorPopup::Instance(), popup);
  EXPECT_NE(InternetChecker::Instance(), firstChecker) << "a new checker takes over";
  // The surviving popup must not bind its button again on the second load; two listeners would
  // handle one press twice.
  EXPECT_EQ(popup->okButton->onClick.runtimeListenerCount(), 1);
  EXPECT_EQ(engine::FindObjectsOfType<FirebaseInit>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<AdModFirebaseLogRevenue>().size(), 1u)
      << "the revenue reporter goes with its newcomer object, so impressions are not reported twice";
}

// Uses no fixture because it needs two runtimes, one after the other, over the same data
// directory.
TEST(LoadingSceneRestartTest, ALaterRunStartsTheAdsFromTheStoredAnswerWithoutAskingForConsent) {
  std::string directory = (std::filesystem::temp_directory_path() / "tinytasks-restart-XXXXXX").string();
  // mkdtemp replaces the trailing XXXXXX in place, so the final path exists only after this call
  // and is copied into the options below.
  ASSERT_NE(mkdtemp(directory.data()), nullptr);
  TestRuntime::Options options;
  options.prefsOnDisk = true;
  options.dataDirectory = directory;
  const char* services = R"({"analytics": {"remoteValues": {}}, "consent": {"formRequired": true, "answer": "decline"}})";
  for (const bool firstRun : {true, false}) {
    SCOPED_TRACE(firstRun ? "first run" : "later run");
    // Destroyed at the end of each pass, so the second run shares nothing with the first but the
    // files on disk.
    TestRuntime run(options);
    engine::SdkModule& sdk = *run.runtime().FindModule<engine::SdkModule>();
    sdk.settings() = engine::ParseServicesSettings(services, "test");
    ASSERT_TRUE(run.LoadScene("Loading"));
    run.StepSeconds(6.0);
    EXPECT_EQ(run.runtime().prefs.GetInt("gdpr", -1), 0);
    EXPECT_TRUE(sdk.local().mediation.initialized());
    EXPECT_TRUE(sdk.local().mobileAds.initialized());
    // The first run must have called the consent SDK and the later one must not: the journal is
    // empty exactly when firstRun is false.
    EXPECT_EQ(sdk.local().consentCalls.journal().empty(), !firstRun);
  }
  std::error_code error;
  // The overload with an error code does not throw for file system errors, so a failed clean-up
  // does not fail the test.
  std::filesystem::remove_all(directory, error);
}

}  // namespace
}  // namespace game::testing
