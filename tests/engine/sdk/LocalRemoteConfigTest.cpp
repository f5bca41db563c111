// Remote configuration: defaults, fetch (failing as offline without remote values), activation,
// and typed reads.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "tests/engine/net/LoopbackHttpServer.h"
#include "tests/engine/net/NetTestSupport.h"
#include "tests/engine/sdk/SdkModuleTestSupport.h"

namespace engine::testing {
namespace {

using ::testing::HasSubstr;

// Takes remote configuration through its three stages (defaults, fetched values, activated values)
// and checks which of them a read sees. Finish runs a task to its result by stepping frames, and
// SetDefaults, Fetch and Activate are built on it. Fetched values stay invisible until Activate,
// so the order of these calls decides what GetValue returns. The last tests read ConfigValue
// objects directly or with huge numbers, where text has to become a 64-bit integer.
class LocalRemoteConfigTest : public SdkTest {
 protected:
  // Runs one task to its answer.
  SdkTaskResult Finish(const std::function<void(std::function<void(SdkTaskResult)>)>& start) {
    std::optional<SdkTaskResult> result;
    start([&](SdkTaskResult answered) { result = answered; });
    test.StepFrames(2);
    EXPECT_TRUE(result) << "the task did not answer";
    // A task that didn't answer is returned as a faulted one, so callers can read the result
    // without checking for an empty optional.
    return result.value_or(SdkTaskResult{true, "no answer"});
  }
  SdkTaskResult SetDefaults() {
    return Finish([&](auto done) {
      local.remoteConfig.SetDefaultsAsync({{"interval", int64_t{120}}, {"review", false}, {"ratio", 0.25}}, done);
    });
  }
  SdkTaskResult Fetch() { return Finish([&](auto done) { local.remoteConfig.FetchAsync(0.0, done); }); }
  SdkTaskResult Activate() { return Finish([&](auto done) { local.remoteConfig.ActivateAsync(done); }); }
};

// The source of "interval" moves from Static (nothing set) to Default to Remote, and its value
// from 120 to 90 only on activation. "ratio" isn't among the remote values and therefore keeps its
// default after the same activation.
TEST_F(LocalRemoteConfigTest, DefaultsAreReadUntilFetchedValuesAreActivated) {
  Script(R"({"analytics": {"remoteValues": {"interval": 90}}})");
  EXPECT_EQ(local.remoteConfig.GetValue("interval").source, ConfigValueSource::Static);
  EXPECT_FALSE(SetDefaults().faulted);
  EXPECT_EQ(local.remoteConfig.GetValue("interval").LongValue(), 120);
  EXPECT_FALSE(local.remoteConfig.GetValue("review").BooleanValue());
  EXPECT_DOUBLE_EQ(local.remoteConfig.GetValue("ratio").DoubleValue(), 0.25);

  EXPECT_FALSE(Fetch().faulted);
  EXPECT_EQ(local.remoteConfig.GetValue("interval").LongValue(), 120) << "fetched but not active yet";
  EXPECT_FALSE(Activate().faulted);
  const ConfigValue interval = local.remoteConfig.GetValue("interval");
  EXPECT_EQ(interval.LongValue(), 90);
  EXPECT_EQ(interval.source, ConfigValueSource::Remote);
  EXPECT_EQ(local.remoteConfig.GetValue("ratio").source, ConfigValueSource::Default);
}

// Leaving out remoteValues is what makes the fetch fail. An empty object, as the next test scripts
// it, counts as an answer without values, and the fetch succeeds.
TEST_F(LocalRemoteConfigTest, WithoutRemoteValuesTheFetchFailsAsOffline) {
  Script("{}");
  const SdkTaskResult fetch = Fetch();
  EXPECT_TRUE(fetch.faulted);
  EXPECT_THAT(fetch.error, HasSubstr("could not be reached"));
}

TEST_F(LocalRemoteConfigTest, ScriptedFaultsEndTheirTaskWithTheScriptedMessage) {
  Script(R"({"analytics": {"remoteValues": {}, "faultIn": {"SetDefaultsAsync": {"message": "disk full"},
                                                            "ActivateAsync": {"message": "stale"}}}})");
  EXPECT_EQ(SetDefaults().error, "disk full");
  EXPECT_EQ(local.remoteConfig.GetValue("interval").source, ConfigValueSource::Static) << "a failed task applies nothing";
  EXPECT_FALSE(Fetch().faulted);
  EXPECT_EQ(Activate().error, "stale");
}

TEST_F(LocalRemoteConfigTest, AFetchFromAnAddressTakesTheJsonObjectItAnswers) {
  LoopbackHttpServer server({{"/remote.json", {200, R"({"interval": 75, "name": "spring"})"}},
                             {"/list.json", {200, "[75]"}},
                             {"/gone.json", {404, "missing"}}});
  struct Case {
    const char* path;
    const char* error;  // part of the fault; "" for success
  };
  // The failing addresses come first and the good one last, so the single Activate after the loop
  // has the values of /remote.json to apply. "[75]" is valid JSON and is still refused, because
  // only an object maps keys to values.
  for (const Case& c : {Case{"/list.json", "can't be read: the answer is not a JSON object"},
                        Case{"/gone.json", "HTTP status 404"}, Case{"/remote.json", ""}}) {
    SCOPED_TRACE(c.path);
    // Inline values are ignored once an address is set.
    Script(R"({"analytics": {"remoteValues": {"interval": 1}, "remoteValuesUrl": ")" + server.Url(c.path) + R"("}})");
    std::optional<SdkTaskResult> fetch;
    local.remoteConfig.FetchAsync(0.0, [&](SdkTaskResult result) { fetch = result; });
    // The answer comes over a real loopback connection and takes an unknown number of frames, so
    // this waits on the condition instead of using Finish with its two frames.
    ASSERT_TRUE(StepUntil(test, [&] { return fetch.has_value(); }));
    EXPECT_EQ(fetch->faulted, *c.error != '\0');
    // HasSubstr("") matches any text, so for the successful row the check on faulted above is the
    // one that counts.
    EXPECT_THAT(fetch->error, HasSubstr(c.error));
  }
  EXPECT_FALSE(Activate().faulted);
  // 75 comes from the server; the inline value 1 would show here if it were used.
  EXPECT_EQ(local.remoteConfig.GetValue("interval").LongValue(), 75);
  EXPECT_EQ(local.remoteConfig.GetValue("name").StringValue(), "spring");
}

TEST_F(LocalRemoteConfigTest, TypedReadsOfText) {
  struct Case {
    const char* text;
    int64_t asLong;
    bool asBool;
  };
  // 4294967357 is 2^32 + 61, so a read cut to 32 bits would give 61. Fractions are cut off (2.9
  // reads as 2), and "true" is a boolean but no number, so it reads as 0.
  for (const Case& c : {Case{"4294967357", 4294967357LL, false}, Case{"-12", -12, false}, Case{"2.9", 2, false},
                        Case{"true", 0, true}, Case{"1", 1, true}, Case{"", 0, false}}) {
    const ConfigValue value{c.text, ConfigValueSource::Remote, ""};
    EXPECT_EQ(value.LongValue(), c.asLong) << c.text;
    EXPECT_EQ(value.BooleanValue(), c.asBool) << c.text;
  }
  test.ClearLog();
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ((ConfigValue{"ten", ConfigValueSource::Remote, ""}.LongValue()), 0);
  EXPECT_TRUE(test.Logged("Remote value 'ten' is not a number"));
}

// A number outside the 64-bit range would be undefined to convert: it reads as the default.
TEST_F(LocalRemoteConfigTest, ANumberNoWholeNumberHoldsReadsTheDefault) {
  // 9223372036854775808 is 2^63, one more than the largest 64-bit integer. The third field of
  // ConfigValue, here "120", is the text a failed conversion falls back on.
  for (const char* text : {"1e30", "-1e30", "9223372036854775808", "inf", "-infinity", "nan"}) {
    test.ClearLog();
    EXPECT_EQ((ConfigValue{text, ConfigValueSource::Remote, "120"}.LongValue()), 120) << text;
    EXPECT_TRUE(test.Logged(std::string("Remote value '") + text + "' does not fit a 64-bit integer")) << text;
  }
  EXPECT_EQ((ConfigValue{"-9.2e18", ConfigValueSource::Remote, "120"}.LongValue()), -9200000000000000000LL)
      << "in range: truncated as before";
}

TEST_F(LocalRemoteConfigTest, AnActivatedHugeNumberKeepsTheKeysDefault) {
  Script(R"({"analytics": {"remoteValues": {"interval": 1e30}}})");
  EXPECT_FALSE(SetDefaults().faulted);
  EXPECT_FALSE(Fetch().faulted);
  EXPECT_FALSE(Activate().faulted);
  // The source stays Remote although the number read is the default: the fallback happens in the
  // conversion, not in the choice of the value.
  EXPECT_EQ(local.remoteConfig.GetValue("interval").source, ConfigValueSource::Remote);
  EXPECT_EQ(local.remoteConfig.GetValue("interval").LongValue(), 120);
}

}  // namespace
}  // namespace engine::testing
