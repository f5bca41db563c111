// Localization: which file the stored choice loads, what a request returns and logs, and what
// missing, broken, duplicated and incomplete files do. The shipped language files are checked too.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include <nlohmann/json.hpp>

#include "engine/ui/Text.h"
#include "game/framework/QRVLocalizationSystem.h"
#include "game/framework/QRVTextLocalization.h"
#include "game/framework/QRVResources.h"
#include "tests/support/TestRuntime.h"
#include "engine/storage/PrefsStore.h"

namespace game {
namespace {

class QRVLocalizationSystemTest : public ::testing::Test {
 protected:
  // Writes the preference that the localization system reads. It has to come before the first
  // successful text request, because later changes are ignored once a file has been read.
  void Choose(int language) { engine::Prefs().SetInt("LanguageVornel", language); }
  engine::testing::TestRuntime test{engine::testing::TestAssets()};
};

TEST_F(QRVLocalizationSystemTest, TheStoredChoicePicksTheFile) {
  struct Case {
    std::optional<int> stored;
    const char* language;
    const char* spin;
  };
  // A stored number outside the known languages, too large or negative, falls back to English,
  // whereas an absent number counts as 0 and gives Arabic.
  const Case cases[] = {
      {std::nullopt, "ArabicVornel", "تدوير"},  // nothing stored is 0, and 0 is Arabic
      {0, "ArabicVornel", "تدوير"},
      {1, "EnglishVornel", "Spin!"},
      {2, "GermanyVornel", "Drehen"},
      {9, "EnglishVornel", "Spin!"},
      {-1, "EnglishVornel", "Spin!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    // Each row needs its own runtime. Within a single one the file read for the first row would
    // stay in use, and the later choices would have no effect.
    engine::testing::TestRuntime run(engine::testing::TestAssets());
    if (c.stored) Choose(*c.stored);
    EXPECT_EQ(QRVLocalizationSystem::Language(), c.language);
    EXPECT_EQ(QRVLocalizationSystem::GetText("Spin"), c.spin);
    EXPECT_TRUE(run.Errors().empty());
  }
}

TEST_F(QRVLocalizationSystemTest, EveryRequestLogsItsKeyAndAnUnknownKeyComesBackAsItIs) {
  Choose(1);
  EXPECT_EQ(QRVLocalizationSystem::GetText("Claim"), "Claim it");
  EXPECT_EQ(QRVLocalizationSystem::GetText("Level 7"), "Level 7");
  EXPECT_EQ(QRVLocalizationSystem::GetText("spin"), "spin") << "keys are case-sensitive";
  EXPECT_EQ(QRVLocalizationSystem::GetText("Level 7"), "Level 7");
  // The log line is the key with an underscore in front. It is written per request, found or not:
  // "Level 7" is asked for twice and counted twice, with no translation for it.
  EXPECT_EQ(test.CountLogged("_Claim"), 1);
  EXPECT_EQ(test.CountLogged("_Level 7"), 2);
  EXPECT_EQ(test.CountLogged("_spin"), 1);
}

TEST_F(QRVLocalizationSystemTest, TheChoiceHoldsOnceAFileWasRead) {
  Choose(1);
  EXPECT_EQ(QRVLocalizationSystem::GetText("Spin"), "Spin!");
  // The new number is stored, but the text stays English: the preference is not looked at again
  // after a successful read.
  Choose(2);
  EXPECT_EQ(QRVLocalizationSystem::GetText("Spin"), "Spin!");
}

TEST_F(QRVLocalizationSystemTest, AMissingFileLeavesKeysAndIsTriedAgainOnTheNextRequest) {
  Choose(5);  // no Portuguese file among the test assets
  EXPECT_EQ(QRVLocalizationSystem::GetText("Spin"), "Spin");
  EXPECT_EQ(QRVLocalizationSystem::GetText("Spin"), "Spin");
  // A failed read leaves the system unloaded, and that is why the change of language further down
  // still takes effect, unlike in the test above.
  EXPECT_FALSE(QRVLocalizationSystem::IsLoaded());
  EXPECT_TRUE(test.Errors().empty());
  EXPECT_EQ(test.CountLogged("resources/language/PortugueseVornel.json is missing"), 1) << "said once";

  Choose(1);
  EXPECT_EQ(QRVLocalizationSystem::GetText("Spin"), "Spin!");
  EXPECT_TRUE(QRVLocalizationSystem::IsLoaded());
}

TEST_F(QRVLocalizationSystemTest, ABrokenFileIsAnErrorEachTimeAndNothingIsKept) {
  Choose(3);
  EXPECT_EQ(QRVLocalizationSystem::GetText("Spin"), "Spin");
  EXPECT_EQ(QRVLocalizationSystem::GetText("Spin"), "Spin");
  // Two requests give two errors, so the broken file is read anew each time. A missing file is
  // treated differently: it is retried too, but reported once and not as an error.
  ASSERT_EQ(test.Errors().size(), 2u);
  EXPECT_THAT(test.Errors()[0], ::testing::HasSubstr("resources/language/HindiVornel.json: not valid JSON"));

  Choose(1);
  EXPECT_EQ(QRVLocalizationSystem::GetText("Spin"), "Spin!");
}

TEST_F(QRVLocalizationSystemTest, ADuplicatedKeyKeepsItsFirstTextAndTheEntriesAfterIt) {
  Choose(2);
  // The German test file holds "Spin" twice. The first text wins, and "Close" is still translated,
  // so the repeated key does not stop the reading.
  EXPECT_EQ(QRVLocalizationSystem::GetText("Spin"), "Drehen");
  EXPECT_EQ(QRVLocalizationSystem::GetText("Close"), "Schließen");
  EXPECT_EQ(test.CountLogged("the key \"Spin\" occurs more than once"), 1);
  EXPECT_TRUE(test.Errors().empty());
}

TEST_F(QRVLocalizationSystemTest, AnEntryWithoutBothStringsIsSkippedWithAWarning) {
  Choose(4);
  // "Claim" is still translated, so a bad entry costs itself and not the whole file. The two keys
  // below come back unchanged, as unknown keys do.
  EXPECT_EQ(QRVLocalizationSystem::GetText("Claim"), "Klaim");
  EXPECT_EQ(QRVLocalizationSystem::GetText("Spin"), "Spin");
  EXPECT_EQ(QRVLocalizationSystem::GetText("Close"), "Close");
  // Three requests but four warnings: the count follows the unusable entries in the file, which is
  // read once.
  EXPECT_EQ(test.CountLogged("needs the strings \"key\" and \"translated\""), 4);
}

TEST_F(QRVLocalizationSystemTest, ALabelIsTranslatedWhenItIsCreatedAndOnlyThen) {
  Choose(1);
  // Builds the label on an inactive object, so that the translating component does not run before
  // the text is in place. Switching the object on later is what triggers the translation.
  auto label = [](const char* text) {
    engine::GameObject* object = engine::GameObject::Create(text);
    object->SetActive(false);
    object->AddComponent<engine::Text>()->text = text;
    object->AddComponent<QRVTextLocalization>();
    return object;
  };
  engine::GameObject* claim = label("Claim");
  engine::GameObject* other = label("Level 12");
  EXPECT_EQ(claim->GetComponent<engine::Text>()->text, "Claim") << "not created yet";
  claim->SetActive(true);
  other->SetActive(true);
  EXPECT_EQ(claim->GetComponent<engine::Text>()->text, "Claim it");
  EXPECT_EQ(other->GetComponent<engine::Text>()->text, "Level 12");
  // "Spin" is a known key, so a second translation would turn it into "Spin!". Switching the
  // object off and on must leave it alone.
  claim->GetComponent<engine::Text>()->text = "Spin";
  claim->SetActive(false);
  claim->SetActive(true);
  test.StepFrames(2);
  EXPECT_EQ(claim->GetComponent<engine::Text>()->text, "Spin");

  // The component also has to cope with an object that has no text beside it: it does nothing and
  // logs no error.
  engine::GameObject::Create("NoLabel")->AddComponent<QRVTextLocalization>();
  EXPECT_TRUE(test.Errors().empty());
}

// Runs without the fixture because it needs the shipped files, and the fixture's runtime is set up
// on the test assets.
TEST(QRVLanguageFilesTest, TheEightShippedFilesReadCleanlyAndTranslateTheSameKeys) {
  std::set<std::string> reference;
  for (int language = 0; language < 8; ++language) {
    engine::testing::TestRuntime run;
    engine::Prefs().SetInt("LanguageVornel", language);
    const std::string resource = "language/" + QRVLocalizationSystem::Language();
    SCOPED_TRACE(resource);
    auto text = QRVResources::LoadText(resource);
    ASSERT_NE(text, nullptr);
    // With the last argument false the parser does not throw on bad JSON but returns a discarded
    // value, which the next line checks.
    const nlohmann::json file = nlohmann::json::parse(text->text, nullptr, false);
    ASSERT_FALSE(file.is_discarded());
    // A set folds repeated keys together, so comparing the sets finds missing and extra keys but
    // not duplicates.
    std::set<std::string> keys;
    for (const auto& item : file["items"]) keys.insert(item["key"].get<std::string>());
    // Language 0 sets the reference and is compared with itself; the other seven must match it
    // exactly.
    if (language == 0) reference = keys;
    EXPECT_EQ(keys, reference);

    // Up to here the file was parsed by the test itself. This request sends it through the
    // localization system, so that its complaints end up in the log checked below.
    QRVLocalizationSystem::GetText("Spin");
    EXPECT_TRUE(QRVLocalizationSystem::IsLoaded());
    for (const auto& entry : run.log()) EXPECT_EQ(entry.level, engine::LogLevel::Info) << entry.message;
  }
}

}  // namespace
}  // namespace game
