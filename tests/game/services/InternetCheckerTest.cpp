// The connectivity gate: its event comes once, one frame after its start, whatever the order
// in which the loading scene made its objects; the consent flow follows 1 s after the start.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "tests/game/services/ServicesSceneFixture.h"

namespace game::testing {
namespace {

using InternetCheckerTest = ServicesSceneTest;

// Checks when the checker raises OnHasInternet and what that sets off, by stepping frames and
// fractions of a second around the expected moments. This first test builds a fresh runtime for
// either creation order, since the fixture's single runtime would carry objects over from one
// order to the next. The remaining tests use the shared fixture and cover timing, late handlers,
// the panel and a second checker.
TEST(InternetCheckerOrderTest, TheAnalyticsStartWhicheverObjectWasMadeFirst) {
  for (bool firebaseFirst : {false, true}) {
    SCOPED_TRACE(firebaseFirst ? "FirebaseInit made first" : "InternetChecker made first");
    TestRuntime run;
    run.runtime().FindModule<engine::SdkModule>()->settings() = engine::ParseServicesSettings("{}", "test");
    auto make = [](const char* name) { return engine::GameObject::Create(name); };
    // Exactly one of the two conditions holds in a pass, so one checker is made, before or after
    // FirebaseInit.
    if (!firebaseFirst) make("Checker")->AddComponent<InternetChecker>();
    FirebaseInit* started = make("Firebase")->AddComponent<FirebaseInit>();
    if (firebaseFirst) make("Checker")->AddComponent<InternetChecker>();
    run.StepSeconds(1.0);
    EXPECT_TRUE(started->hasStartEnded());
  }
}

TEST_F(InternetCheckerTest, RaisesOnceOneFrameAfterItsStartOfflineAndStartsConsentOneSecondLater) {
  Script("{}");  // no remote values: as offline
  AddConsent();
  checker = Add<InternetChecker>("InternetChecker");
  int raised = 0;
  checker->OnHasInternet.Add([&] { ++raised; });
  test.Step();  // Start
  EXPECT_EQ(raised, 0);
  test.Step();
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(test.Logged("Start CoWaitRemoteConfig"));
  // Together with the frame after Start this is still short of 1 s; the 0.1 s that follow bring it
  // past 1.05 s.
  test.StepSeconds(0.95);
  EXPECT_FALSE(test.Logged("Start CoWaitRemoteConfig"));
  test.StepSeconds(0.1);
  EXPECT_TRUE(test.Logged("Start CoWaitRemoteConfig")) << "the consent flow starts 1 s after the start";
  test.StepSeconds(10.0);
  EXPECT_EQ(raised, 1);
}

TEST_F(InternetCheckerTest, AHandlerAddedAfterTheEventIsNeverCalled) {
  checker = Add<InternetChecker>("InternetChecker");
  // Start runs in the first frame and the event in the second, so the handler comes just too late.
  // The event is not replayed, unlike FirebaseInit's WhenStartEnded.
  test.StepFrames(2);
  int late = 0;
  checker->OnHasInternet.Add([&] { ++late; });
  test.StepSeconds(3.0);
  EXPECT_EQ(late, 0);
}

TEST_F(InternetCheckerTest, KeepsItsNoConnectionPanelHiddenOnEveryPhysicsStep) {
  checker = Add<InternetChecker>("InternetChecker");
  engine::GameObject* panel = engine::GameObject::Create("NoConnection");
  checker->InternetErrorPanel = panel;
  test.Step(0.02f);
  EXPECT_FALSE(panel->activeSelf());
  // Shown again by hand: hiding the panel once at the start would pass the first check and fail
  // the next.
  panel->SetActive(true);
  test.Step(0.02f);
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(InternetCheckerTest, ASecondCheckerTakesOverRemovesTheEarlierComponentAndRaisesItsOwnEvent) {
  Script("{}");
  AddConsent();
  InternetChecker* first = Add<InternetChecker>("InternetChecker");
  test.StepSeconds(2.0);
  ASSERT_EQ(test.CountLogged("Start CoWaitRemoteConfig ShowConsentForm"), 1);

  // Taken while the first component still exists; later checks go through its object, because the
  // component itself will be gone.
  engine::GameObject* firstObject = &first->gameObject();
  InternetChecker* second = Add<InternetChecker>("InternetChecker (2)");
  EXPECT_EQ(InternetChecker::Instance(), second);
  int raised = 0;
  second->OnHasInternet.Add([&] { ++raised; });
  // Long enough for the second checker's own 1 s delay, which brings the count below from 1 to 2.
  test.StepSeconds(1.5);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(firstObject->GetComponent<InternetChecker>(), nullptr) << "the earlier component is gone";
  EXPECT_NE(engine::Find("InternetChecker"), nullptr) << "its object stays";
  EXPECT_EQ(test.CountLogged("Start CoWaitRemoteConfig ShowConsentForm"), 2) << "it schedules its own consent start";
}

}  // namespace
}  // namespace game::testing
