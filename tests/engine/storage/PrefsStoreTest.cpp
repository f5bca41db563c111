/*
 * Checks a key-value preferences store from outside, through its public calls, the bytes on disk
 * and the captured log. A typical test writes through one store, calls Save, lets that store go
 * out of scope and opens another on the same path, so what it reads must have come from the file.
 * The fixture gives each test its own directory and log capture, and many tests assert on the log
 * because a silent recovery or a spurious warning counts as a failure too. The remaining tests
 * damage the file, kill the process or make SQLite refuse a value, then check what survives.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/PrefsStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDirectory.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A file that can't be opened gives an empty string, since a failed stream's iterator equals the
// end iterator at once.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Builds a SQLite file the way another program would.
void WriteSqliteFile(const fs::path& path, const char* sql) {
  sqlite3* db = nullptr;
  // ASSERT leaves only this helper when it fails; the calling test carries on with whatever file
  // is there.
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  // The handle has to be released before the test reads the bytes and opens a store on the same
  // path.
  sqlite3_close(db);
}

// A temporary directory and a captured log per test.
class PrefsStoreTest : public ::testing::Test {
 protected:

  std::string DbPath() const { return (dir_ / "prefs.db").string(); }

  std::vector<std::string> Logged(LogLevel level) const { return log_.MessagesAt(level); }

  // The prefix is compared with the full path, so callers pass a path such as DbPath() plus a
  // suffix, not a bare file name. The order of the results is unspecified.
  std::vector<fs::path> FilesStartingWith(const std::string& prefix) const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      if (entry.path().string().starts_with(prefix)) found.push_back(entry.path());
    }
    return found;
  }

  testing::ScratchDirectory directory_{"prefs"};
  // Initialised from directory_, so it has to stay declared after it.
  const fs::path dir_ = directory_.path();
  testing::LogCapture log_;
};

// One way of writing a key and what each getter must then answer. A getter of another type than
// the stored one is expected to return its default, without converting.
struct TypedCase {
  const char* name;
  std::function<void(PrefsStore&)> write;  // to key "k"
  bool hasKey;
  int expectedInt;  // each getter is asked with the defaults below
  float expectedFloat;
  std::string expectedString;
};

// These defaults differ from every value the cases store, so a getter that fell back can't be
// mistaken for one that found the value.
constexpr int kIntDefault = -7;
constexpr float kFloatDefault = -7.5f;
constexpr const char* kStringDefault = "default";

const std::vector<TypedCase>& TypedCases() {
  static const std::vector<TypedCase> cases = {
      {"missing", [](PrefsStore&) {}, false, kIntDefault, kFloatDefault, kStringDefault},
      {"int", [](PrefsStore& s) { s.SetInt("k", 42); }, true, 42, kFloatDefault, kStringDefault},
      {"int min", [](PrefsStore& s) { s.SetInt("k", INT_MIN); }, true, INT_MIN, kFloatDefault,
       kStringDefault},
      {"int max", [](PrefsStore& s) { s.SetInt("k", INT_MAX); }, true, INT_MAX, kFloatDefault,
       kStringDefault},
      {"float", [](PrefsStore& s) { s.SetFloat("k", 0.1f); }, true, kIntDefault, 0.1f,
       kStringDefault},
      {"float max", [](PrefsStore& s) { s.SetFloat("k", std::numeric_limits<float>::max()); }, true,
       kIntDefault, std::numeric_limits<float>::max(), kStringDefault},
      {"float infinity",
       [](PrefsStore& s) { s.SetFloat("k", -std::numeric_limits<float>::infinity()); }, true,
       kIntDefault, -std::numeric_limits<float>::infinity(), kStringDefault},
      {"whole float is no int", [](PrefsStore& s) { s.SetFloat("k", 3.0f); }, true, kIntDefault,
       3.0f, kStringDefault},
      {"numeric text stays text", [](PrefsStore& s) { s.SetString("k", "12"); }, true, kIntDefault,
       kFloatDefault, "12"},
      {"empty text is a value", [](PrefsStore& s) { s.SetString("k", ""); }, true, kIntDefault,
       kFloatDefault, ""},
      {"last type wins",
       [](PrefsStore& s) {
         // The second write replaces the first even though the type differs: GetInt must give -7
         // afterwards, not 1.
         s.SetInt("k", 1);
         s.SetString("k", "one");
       },
       true, kIntDefault, kFloatDefault, "one"},
      {"deleted",
       [](PrefsStore& s) {
         s.SetInt("k", 1);
         s.DeleteKey("k");
       },
       false, kIntDefault, kFloatDefault, kStringDefault},
  };
  return cases;
}

void ExpectTyped(const PrefsStore& store, const TypedCase& c, const char* where) {
  // The trace adds the case name and stage to each failure below, as the same expectations run
  // three times per case.
  SCOPED_TRACE(std::string(c.name) + ", " + where);
  EXPECT_EQ(store.HasKey("k"), c.hasKey);
  EXPECT_EQ(store.GetInt("k", kIntDefault), c.expectedInt);
  EXPECT_EQ(store.GetFloat("k", kFloatDefault), c.expectedFloat);  // exact: bits round-trip
  EXPECT_EQ(store.GetString("k", kStringDefault), c.expectedString);
}

TEST_F(PrefsStoreTest, TypedValuesReadBackInMemoryAndFromTheFile) {
  for (const TypedCase& c : TypedCases()) {
    PrefsStore memory("");
    c.write(memory);
    ExpectTyped(memory, c, "in memory");

    // Every case uses the same key and path, so the previous case's file must go first. Removing a
    // file that isn't there is no error, which covers the first round.
    fs::remove(DbPath());
    {
      PrefsStore writer(DbPath());
      c.write(writer);
      ExpectTyped(writer, c, "before save");
      writer.Save();
    }
    // The temporary store lives until the end of this statement, so it is gone before the next
    // round removes the file.
    ExpectTyped(PrefsStore(DbPath()), c, "reopened");
  }
  EXPECT_TRUE(log_.entries().empty());
}

TEST_F(PrefsStoreTest, DefaultArgumentsAreZeroAndEmpty) {
  const PrefsStore store("");
  EXPECT_EQ(store.GetInt("nothing"), 0);
  EXPECT_EQ(store.GetFloat("nothing"), 0.0f);
  EXPECT_EQ(store.GetString("nothing"), "");
}

TEST_F(PrefsStoreTest, DeletesReachTheFile) {
  {
    PrefsStore store(DbPath());
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetInt("c", 3);
    // Saving here puts "a" into the file, so the later delete has to remove a stored entry and not
    // just cancel a pending write.
    store.Save();
    store.DeleteKey("a");
    store.DeleteKey("never set");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(store.HasKey("b"));
    store.Save();
  }
  {
    PrefsStore store(DbPath());
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("b"), 2);
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_FALSE(store.HasKey("c"));
    // Written after DeleteAll but before the same Save: the clearing must not swallow writes that
    // follow it.
    store.SetInt("after", 4);
    store.Save();
  }
  const PrefsStore store(DbPath());
  EXPECT_FALSE(store.HasKey("b"));
  EXPECT_FALSE(store.HasKey("c"));
  EXPECT_EQ(store.GetInt("after"), 4);
}

TEST_F(PrefsStoreTest, OnlySavedWritesSurviveTheStore) {
  {
    PrefsStore store(DbPath());
    store.SetInt("level", 3);
    store.SetString("name", "first");
    store.Save();
    // From here on nothing is saved, and the store's destruction must not save it either. The file
    // keeps level 3 rather than 4, "name" comes back despite its deletion, and "coins" never
    // appears.
    store.SetInt("level", 4);  // overwrites a saved value without saving
    store.SetInt("coins", 10);
    store.DeleteKey("name");
  }
  const PrefsStore store(DbPath());
  EXPECT_EQ(store.GetInt("level"), 3);
  EXPECT_EQ(store.GetString("name"), "first");
  EXPECT_FALSE(store.HasKey("coins"));
  EXPECT_EQ(store.Path(), DbPath());
}

TEST_F(PrefsStoreTest, SavedWritesSurviveSigkill) {
  constexpr int kKeys = 50;
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // The child opens its own store after the fork, because an SQLite connection must not be
    // carried across one.
    PrefsStore store(DbPath());
    for (int i = 0; i < kKeys; ++i) store.SetInt("key" + std::to_string(i), i * i);
    store.SetString("text", "kept");
    store.Save();
    store.SetInt("unsaved", 1);
    store.SetInt("key0", -1);
    // SIGKILL can't be caught, so no destructor runs and nothing gets flushed on the way out. Only
    // what Save already handed over can remain.
    raise(SIGKILL);
    // _exit keeps the child from running on into the rest of the test program. The parent would
    // then see a normal exit and fail its check for SIGKILL.
    _exit(1);  // unreachable unless the signal fails
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

  const PrefsStore store(DbPath());
  // The default -1 is never a square, so a lost key shows up. It is also the unsaved overwrite of
  // "key0", which must still read 0.
  for (int i = 0; i < kKeys; ++i) EXPECT_EQ(store.GetInt("key" + std::to_string(i), -1), i * i);
  EXPECT_EQ(store.GetString("text"), "kept");
  EXPECT_FALSE(store.HasKey("unsaved"));
  EXPECT_TRUE(Logged(LogLevel::Warning).empty());
  EXPECT_TRUE(Logged(LogLevel::Error).empty());
}

struct DamageCase {
  const char* name;
  std::function<void(const std::string& path)> make;
};

TEST_F(PrefsStoreTest, DamagedFileIsSetAsideAndTheStoreStartsEmpty) {
  const std::vector<DamageCase> cases = {
      {"garbage bytes",
       [](const std::string& path) {
         WriteBytes(path, std::string(5000, '\x5a') + "not a database at all");
       }},
      {"another program's database",
       [](const std::string& path) {
         WriteSqliteFile(path,
                         "CREATE TABLE scores (id INTEGER, points INTEGER);"
                         "INSERT INTO scores VALUES (1, 10);");
       }},
      {"a prefs table of another program",
       [](const std::string& path) {
         // The table has the store's own name and even holds the key "level", yet the file must
         // count as foreign: the 9 may not show through.
         WriteSqliteFile(path,
                         "CREATE TABLE prefs (key TEXT PRIMARY KEY, value);"
                         "INSERT INTO prefs VALUES ('level', 9);");
       }},
      {"our file cut short",
       [](const std::string& path) {
         {
           // 300 values of 200 bytes make at least 60,000 bytes, so cutting the file in half loses
           // real content. The inner scope closes the store before the file is resized.
           PrefsStore store(path);
           for (int i = 0; i < 300; ++i) {
             store.SetString("key" + std::to_string(i), std::string(200, 'v'));
           }
           store.Save();
         }
         fs::resize_file(path, fs::file_size(path) / 2);
       }},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh directory per case keeps files set aside earlier out of the count below.
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    c.make(DbPath());
    // Taken before the store opens the file, to prove later that the damaged file was kept
    // unchanged.
    const std::string original = ReadBytes(DbPath());
    log_.Clear();
    {
      PrefsStore store(DbPath());
      // "level" would come from the foreign prefs table and "key1" from the shortened file;
      // neither may be salvaged.
      EXPECT_FALSE(store.HasKey("level"));
      EXPECT_FALSE(store.HasKey("key1"));
      store.SetInt("level", 2);
      store.Save();
    }
    const std::vector<fs::path> aside = FilesStartingWith(DbPath() + ".damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), original);
    const std::vector<std::string> warnings = Logged(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    // The trailing space matters: the set-aside path begins with the same text but continues with
    // ".damaged-", so without the space it alone would satisfy this check.
    EXPECT_THAT(warnings[0], HasSubstr(DbPath() + " "));
    EXPECT_THAT(warnings[0], HasSubstr(aside[0].string()));
    EXPECT_TRUE(Logged(LogLevel::Error).empty());

    const PrefsStore reopened(DbPath());
    EXPECT_EQ(reopened.GetInt("level"), 2);
    // The log is not cleared after the first open, so a count still at one means that reopening
    // added no warning.
    EXPECT_EQ(Logged(LogLevel::Warning).size(), 1u) << "the fresh file counts as damaged";
  }
}

TEST_F(PrefsStoreTest, EmptyFileIsANewStoreNotDamage) {
  WriteBytes(DbPath(), "");
  PrefsStore store(DbPath());
  store.SetInt("level", 1);
  store.Save();
  // The first store is still open here, so its saved value must already be visible to a second one
  // on the same path.
  EXPECT_EQ(PrefsStore(DbPath()).GetInt("level"), 1);
  EXPECT_TRUE(log_.entries().empty());
}

TEST_F(PrefsStoreTest, UnusablePathFallsBackToMemoryWithAnError) {
  // The parent directory is never created, so no file can be made at this path.
  const std::string path = (dir_ / "missing-dir" / "prefs.db").string();
  PrefsStore store(path);
  const std::vector<std::string> errors = Logged(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], HasSubstr(path));

  store.SetString("name", "still works");
  store.Save();
  EXPECT_EQ(store.GetString("name"), "still works");
  // The error is reported once, at opening; writing and saving afterwards must not repeat it.
  EXPECT_EQ(Logged(LogLevel::Error).size(), 1u);
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(PrefsStoreTest, SqliteFailureIsLoggedWithTheKeyAndMemoryKeepsTheValue) {
  {
    PrefsStore store(DbPath());
    // SQLite stores NaN as NULL, which the table refuses.
    store.SetFloat("ratio", std::nanf(""));
    // NaN is unequal to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(store.GetFloat("ratio")));
    const std::vector<std::string> errors = Logged(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("\"ratio\""));
    EXPECT_THAT(errors[0], HasSubstr("NOT NULL"));

    store.SetInt("after", 1);  // the transaction goes on
    store.Save();
  }
  const PrefsStore store(DbPath());
  // The refused value lived only in the first store's memory, while the write after it reached the
  // file.
  EXPECT_FALSE(store.HasKey("ratio"));
  EXPECT_EQ(store.GetInt("after"), 1);
}

TEST_F(PrefsStoreTest, OddKeysAndValuesRoundTripByteForByte) {
  const std::vector<std::string> texts = {
      "",
      "it's",
      "say \"hi\"",
      "a;b;c",
      "'); DROP TABLE prefs; --",
      "x' OR '1'='1",
      "?1 ?2 :name @p $v",
      "%s %d \\n \\0",
      "line\nbreak\ttab\r",
      "ключ",
      "鍵の値",
      "🎂🧁 party 🎉",
      "e\xcc\x81",  // a combining accent stays two code points
      std::string(100000, 'z'),
  };
  {
    PrefsStore store(DbPath());
    // Each text serves as key and as part of the value, so quoting and encoding are tested in both
    // places.
    for (const std::string& text : texts) store.SetString(text, "value:" + text);
    store.Save();
  }
  const PrefsStore store(DbPath());
  for (const std::string& text : texts) {
    // The message is cut to 40 bytes because one of the texts is 100,000 characters long.
    EXPECT_EQ(store.GetString(text, "missing"), "value:" + text) << text.substr(0, 40);
  }
  EXPECT_TRUE(log_.entries().empty());
}

TEST_F(PrefsStoreTest, ObserversHearEveryWriteUntilRemoved) {
  PrefsStore store("");
  std::vector<std::string> heard;
  const int id = store.AddWriteObserver([&](std::string_view key) { heard.emplace_back(key); });
  int selfRemoving = 0;
  // The id is known only after AddWriteObserver returns, so the callback captures this variable by
  // reference and reads it when called.
  int selfId = 0;
  selfId = store.AddWriteObserver([&](std::string_view) {
    ++selfRemoving;
    // Removes itself in the middle of a notification, which must not disturb the other observer.
    store.RemoveWriteObserver(selfId);
  });

  store.SetInt("i", 1);
  store.SetFloat("f", 1.0f);
  store.SetString("s", "x");
  store.DeleteKey("i");
  store.DeleteKey("absent");
  store.DeleteAll();
  (void)store.GetInt("i");
  store.Save();
  store.RemoveWriteObserver(id);
  store.SetInt("unheard", 1);

  // Deleting an absent key is still heard, and DeleteAll is heard once, not once per stored key.
  // The read, the Save and the write after removal leave no entry.
  EXPECT_THAT(heard, ElementsAre("i", "f", "s", "i", "absent", ""));
  EXPECT_EQ(selfRemoving, 1);
}

}  // namespace
}  // namespace engine
