// The analytics start: every outcome raises OnFirebaseReady exactly once, ready only after a
// successful activation; level events are dropped before it and sent twice each after it.
#include <fstream>

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "tests/game/services/ServicesSceneFixture.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Reads the file line by line. A path that cannot be opened makes the first getline fail, so the
// result is empty, which also satisfies the check that a failed start wrote no events.
std::vector<std::string> FileLines(const std::string& path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

// One scripted start and the state expected 1 s later. The name doubles as the suffix of the
// generated test name, so it must be unique and hold just letters, digits or underscores.
struct StartCase {
  const char* name;
  const char* analytics;  // the services file's "analytics" section
  bool ready;
  int adInterval;
  // True just in the NoDefaultAppObject row: there the start has ended and raised its event, yet
  // isInitializing stays set.
  bool stillInitializing;
  const char* error;      // part of the error line; "" when none is expected
};
void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

// SetUp builds the checker, FirebaseInit and EventTracker but steps nothing. A test therefore
// calls Script first and steps afterwards, so that the start runs against the scripted answers.
class FirebaseInitTest : public ServicesSceneTest {
 protected:
  void SetUp() override {
    AddAnalytics();
    // Subscribed before the first step, so the count covers the whole start and a repeated raise
    // would show as 2.
    firebase->OnFirebaseReady.Add([this] { ++readyEvents; });
  }
  int readyEvents = 0;
};

class FirebaseStartOutcomeTest : public FirebaseInitTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(FirebaseStartOutcomeTest, RaisesTheReadyEventOnceAndGatesTheLevelEvents) {
  const StartCase& c = GetParam();
  Script(std::string(R"({"analytics": )") + c.analytics + "}");
  tracker->TrackLevelStart("Lv1");  // before the start has ended: dropped

  test.StepSeconds(1.0);
  EXPECT_EQ(readyEvents, 1);
  EXPECT_TRUE(firebase->hasStartEnded());
  EXPECT_EQ(firebase->isFirebaseReady, c.ready);
  EXPECT_EQ(firebase->IsFirebaseReady(), c.ready);
  EXPECT_EQ(firebase->adInterval, c.adInterval);
  EXPECT_EQ(firebase->isInitializing, c.stillInitializing);
  // Looks at the first character, so "" picks the branch without errors. The pointer itself must
  // not be null.
  if (*c.error) {
    // Ends the test on a mismatch, because the next line indexes the first error.
    ASSERT_EQ(test.Errors().size(), 1u);
    EXPECT_THAT(test.Errors()[0], HasSubstr(c.error));
  } else {
    EXPECT_THAT(test.Errors(), IsEmpty());
  }

  // The early call used Lv1 and this one uses Lv3, so an event that was queued instead of dropped
  // would show up in the lists below.
  tracker->TrackLevelStart("Lv3");
  test.StepSeconds(5.0);
  EXPECT_EQ(readyEvents, 1) << "nothing retries or repeats the start";
  const std::string eventsFile = local.analytics.eventsFilePath();
  if (c.ready) {
    // One call gives two events: a general one that carries the level as a parameter, and one with
    // the level in its name and no parameters.
    EXPECT_THAT(EventNames(), ElementsAre("level_start", "level_start_Lv3"));
    EXPECT_THAT(FileLines(eventsFile),
                ElementsAre(R"({"name":"level_start","parameters":[{"name":"level_name","type":"string","value":"Lv3"}]})",
                            R"({"name":"level_start_Lv3","parameters":[]})"));
    EXPECT_TRUE(test.Logged("Event: level_start_Lv3"));
  } else {
    EXPECT_THAT(EventNames(), IsEmpty());
    EXPECT_THAT(FileLines(eventsFile), IsEmpty());
  }
}

// The expected interval tells the paths apart: failing rows give 60, a success without a remote
// value gives 120, and otherwise the remote number counts. That number is cut to 32 bits:
// 4294967357 - 4294967296 = 61. A section without remoteValues makes the fetch fail, so the other
// rows supply at least an empty set to fail at their own step, not at the fetch.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, FirebaseStartOutcomeTest,
    ::testing::Values(
        StartCase{"SuccessWithARemoteIntervalBeyond32Bits",
                  R"({"remoteValues": {"vashemokri_ad_interval": 4294967357}})", true, 61, false, ""},
        StartCase{"SuccessWithTheRemoteInterval", R"({"remoteValues": {"vashemokri_ad_interval": 45}})", true, 45,
                  false, ""},
        StartCase{"SuccessWithoutARemoteIntervalReadsTheDefault", R"({"remoteValues": {}})", true, 120, false, ""},
        StartCase{"DependenciesMissing", R"({"dependencyStatus": "UnavailableMissing", "remoteValues": {}})", false,
                  60, false, "dependencies are not available: UnavailableMissing"},
        StartCase{"NoDefaultAppObject", R"({"defaultApp": false, "remoteValues": {}})", false, 60, true,
                  "no default app object"},
        StartCase{"CrashReportingThrows", R"({"throwIn": ["SetCrashCollectionEnabled"], "remoteValues": {}})", false,
                  60, false, "SetCrashCollectionEnabled threw"},
        StartCase{"SettingDefaultsThrows", R"({"throwIn": ["SetDefaultsAsync"], "remoteValues": {}})", false, 60,
                  false, "setting the remote defaults failed: SetDefaultsAsync threw"},
        StartCase{"DefaultsFault", R"({"faultIn": {"SetDefaultsAsync": {"message": "bad"}}, "remoteValues": {}})",
                  false, 60, false, "setting the remote defaults failed: bad"},
        StartCase{"OfflineTheFetchFails", "{}", false, 60, false, "fetching the remote values failed"},
        StartCase{"FetchThrows", R"({"throwIn": ["FetchAsync"], "remoteValues": {}})", false, 60, false,
                  "fetching the remote values failed: FetchAsync threw"},
        StartCase{"ActivationFault", R"({"faultIn": {"ActivateAsync": {"message": "stale"}}, "remoteValues": {}})",
                  false, 60, false, "activating the remote values failed: stale"}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return info.param.name; });

TEST_F(FirebaseInitTest, TheStartStepsComeInOrderAndSwitchCollectionOn) {
  Script(R"({"analytics": {"remoteValues": {}}})");
  test.StepSeconds(1.0);
  // ElementsAre compares the whole journal, so an extra, missing or swapped call fails the test.
  EXPECT_THAT(local.analyticsCalls.journal(),
              ElementsAre("CheckAndFixDependenciesAsync", "SetAnalyticsCollectionEnabled",
                          "SetReportUncaughtExceptionsAsFatal", "SetCrashCollectionEnabled", "SetDefaultsAsync",
                          "FetchAsync", "ActivateAsync"));
  EXPECT_TRUE(local.crashReporting.reportsUncaughtAsFatal());
  EXPECT_TRUE(local.crashReporting.collectionEnabled());
  // The script supplies no remote values, so this text comes from the defaults handed over before
  // the fetch.
  EXPECT_EQ(local.remoteConfig.GetValue("vashemokri_is_review_app").text, "false");
}

TEST_F(FirebaseInitTest, ASecondStartWhileTheDependencyCheckRunsReturnsAtOnce) {
  // The delayed answer keeps the dependency check pending across the two steps, which leaves a
  // window for the second call.
  Script(R"({"analytics": {"answerSeconds": 0.5, "remoteValues": {}}})");
  test.Step();
  test.Step();  // the checker has raised OnHasInternet: the check is under way
  // Guards the premise: if the start were already over, the call below would not test an overlap.
  ASSERT_TRUE(firebase->isInitializing);
  firebase->InitFirebase();
  test.StepSeconds(3.0);
  // A second start that got through would put another dependency check in the journal and could
  // raise the event again.
  EXPECT_EQ(std::count(local.analyticsCalls.journal().begin(), local.analyticsCalls.journal().end(),
                       "CheckAndFixDependenciesAsync"),
            1);
  EXPECT_EQ(readyEvents, 1);
}

// The script names no remote values, and the callbacks still come: WhenStartEnded reports that the
// start is over, not that it succeeded.
TEST_F(FirebaseInitTest, ALateSubscriberStillLearnsThatTheStartIsOver) {
  Script("{}");
  int early = 0;
  firebase->WhenStartEnded(nullptr, [&] { ++early; });
  test.StepSeconds(1.0);
  EXPECT_EQ(early, 1);
  int late = 0;
  // After the end the callback runs inside this call, so nothing stays subscribed and the returned
  // connection is empty.
  const engine::EventConnection connection = firebase->WhenStartEnded(nullptr, [&] { ++late; });
  EXPECT_EQ(late, 1) << "told at once";
  EXPECT_FALSE(connection);
}

TEST_F(FirebaseInitTest, TheLevelEventsSendTwoEventsAndADebugLineEach) {
  Script(R"({"analytics": {"remoteValues": {}}})");
  test.StepSeconds(1.0);
  ASSERT_TRUE(firebase->isFirebaseReady);
  struct Case {
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*track)(EventTracker& tracker);  // sends for level "Lv2"
    const char* first;
    const char* second;
    const char* debugLine;
  };
  // The debug line usually repeats the second event's name; use_hint is the exception and spells
  // the level out as a parameter.
  const Case cases[] = {
      {[](EventTracker& t) { t.TrackLevelStart("Lv2"); }, "level_start", "level_start_Lv2", "Event: level_start_Lv2"},
      {[](EventTracker& t) { t.TrackLevelComplete("Lv2"); }, "level_complete", "level_complete_Lv2", "Event: level_complete_Lv2"},
      {[](EventTracker& t) { t.TrackLevelFail("Lv2"); }, "level_fail", "level_fail_Lv2", "Event: level_fail_Lv2"},
      {[](EventTracker& t) { t.TrackUseHint("Lv2"); }, "use_hint", "use_hint_Lv2", "Event: use_hint, level_name: Lv2"},
      {[](EventTracker& t) { t.TrackExitFromHome("Lv2"); }, "level_exit", "level_exit_Lv2", "Event: level_exit_Lv2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    // Recorded events pile up over the loop, so each case looks at the two entries after this
    // mark. With two per call, the third case starts at index 4.
    const size_t before = local.analytics.events().size();
    // The log is emptied so that the size check below counts the lines of this call alone.
    test.ClearLog();
    c.track(*tracker);
    const auto& events = local.analytics.events();
    ASSERT_EQ(events.size(), before + 2);
    EXPECT_EQ(events[before].name, c.first);
    ASSERT_EQ(events[before].parameters.size(), 1u);
    EXPECT_EQ(events[before].parameters[0].name, "level_name");
    // std::get throws if the variant holds another type, so this checks the type of the parameter
    // as well as its value.
    EXPECT_EQ(std::get<std::string>(events[before].parameters[0].value), "Lv2");
    EXPECT_EQ(events[before + 1].name, c.second);
    EXPECT_TRUE(events[before + 1].parameters.empty());
    ASSERT_EQ(test.log().size(), 1u);
    EXPECT_EQ(test.log()[0].message, c.debugLine);
  }
}

TEST_F(FirebaseInitTest, ANewcomerRemovesItsOwnObjectAndTheFirstStaysTheInstance) {
  Add<FirebaseInit>("Firebase (2)");
  // Checked before any step: the newcomer does not take over the instance even for the moment in
  // which its object still exists.
  EXPECT_EQ(FirebaseInit::Instance(), firebase);
  EXPECT_EQ(EventTracker::Instance(), tracker);
  test.Step();
  EXPECT_EQ(engine::Find("Firebase (2)"), nullptr);
  EXPECT_NE(engine::Find("Firebase"), nullptr);
}

}  // namespace
}  // namespace game::testing
