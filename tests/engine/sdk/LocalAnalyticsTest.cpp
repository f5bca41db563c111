// Analytics events: kept in memory and written as JSON lines, in order, with typed parameters.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "tests/engine/sdk/SdkModuleTestSupport.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Logs events through the local analytics object and compares what it keeps in memory with what it
// writes to its file. ReadLines gives the tests the file as one string per line, and an empty list
// if the file can't be opened. Most tests work on the fixture's runtime, which has a data
// directory; one builds a bare runtime without it to cover the memory-only case.
std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

using LocalAnalyticsTest = SdkTest;

TEST_F(LocalAnalyticsTest, EveryEventIsOneLineOfTheDataDirectoryFileWithTypedParametersInOrder) {
  local.analytics.LogEvent("level_start", "level_name", "Lv3");
  local.analytics.LogEvent("level_start_Lv3");
  // The C++ type of each value decides the "type" written to the file: 1.5 becomes "double",
  // int64_t{3} becomes "int" and the std::string becomes "string".
  local.analytics.LogEvent("ad_impression", {{"value", 1.5}, {"count", int64_t{3}}, {"currency", std::string("USD")}});

  EXPECT_EQ(local.analytics.eventsFilePath(), test.dataDirectory() + "/analytics-events.jsonl");
  // The file is read while the runtime is still alive, so a line has to be readable there once
  // LogEvent has returned, not just at shutdown.
  EXPECT_THAT(ReadLines(local.analytics.eventsFilePath()),
              ElementsAre(R"({"name":"level_start","parameters":[{"name":"level_name","type":"string","value":"Lv3"}]})",
                          R"({"name":"level_start_Lv3","parameters":[]})",
                          R"({"name":"ad_impression","parameters":[{"name":"value","type":"double","value":1.5},)"
                          R"({"name":"count","type":"int","value":3},{"name":"currency","type":"string","value":"USD"}]})"));
  ASSERT_EQ(local.analytics.events().size(), 3u);
  EXPECT_EQ(local.analytics.events()[2].parameters[0].name, "value");
  EXPECT_EQ(std::get<double>(local.analytics.events()[2].parameters[0].value), 1.5);
}

TEST_F(LocalAnalyticsTest, NothingIsSentWhileCollectionIsOff) {
  local.analytics.SetAnalyticsCollectionEnabled(false);
  local.analytics.LogEvent("level_start");
  local.analytics.SetAnalyticsCollectionEnabled(true);
  local.analytics.LogEvent("level_complete");
  // The event logged while collection was off is dropped, not held back: turning collection on
  // again does not bring it into memory or into the file.
  ASSERT_EQ(local.analytics.events().size(), 1u);
  EXPECT_EQ(local.analytics.events()[0].name, "level_complete");
  EXPECT_EQ(ReadLines(local.analytics.eventsFilePath()).size(), 1u);
}

TEST(LocalAnalyticsWithoutDataDirectoryTest, KeepsEventsInMemoryOnly) {
  // No data directory is set here, which leaves the analytics object without a file path.
  RuntimeConfig config;
  config.echoLog = false;
  Runtime runtime(config);
  // The reference points into the runtime's own module, so the runtime has to outlive its use.
  LocalAnalytics& analytics = runtime.FindModule<SdkModule>()->local().analytics;
  analytics.LogEvent("level_start");
  EXPECT_TRUE(analytics.eventsFilePath().empty());
  EXPECT_EQ(analytics.events().size(), 1u);
}

TEST_F(LocalAnalyticsTest, TheDependencyCheckAnswersTheScriptedStatus) {
  Script(R"({"analytics": {"dependencyStatus": "UnavailableUpdating", "defaultApp": false}})");
  std::optional<DependencyStatus> status;
  local.analytics.CheckAndFixDependenciesAsync([&](DependencyStatus answered) { status = answered; });
  test.Step();
  ASSERT_TRUE(status);
  EXPECT_STREQ(DependencyStatusName(*status), "UnavailableUpdating");
  EXPECT_FALSE(local.analytics.HasDefaultApp());
}

}  // namespace
}  // namespace engine::testing
