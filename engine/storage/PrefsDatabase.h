#pragma once
// The SQLite file behind PrefsStore: one table of (key, value) where the value's SQLite storage
// class (INTEGER, REAL, TEXT) is its type. Every statement is fixed text with bound parameters.
// Writes join one open transaction that Commit() ends; closing without Commit() rolls it back.
// One thread only. SQLite's headers stay out of this header so game code never sees them.
#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/PrefsValue.h"
#include "engine/storage/SqliteHandles.h"

namespace engine {

class PrefsDatabase {
 public:
  struct OpenResult {
    std::unique_ptr<PrefsDatabase> database;  // null when the open failed
    PrefsMap values;                          // every stored row, when open succeeded
    std::string error;                        // what went wrong, when it failed
    bool damaged = false;  // the file's content is unusable (not SQLite, corrupt, someone else's)
  };

  // Opens or creates the file (its directory must exist), switches to WAL with synchronous FULL
  // so a commit survives a power cut, checks integrity and reads every row. A new or empty file
  // gets the table. A file held by another process is reported as an error but never as damaged.
  static OpenResult Open(const std::string& path);

  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;

  // Each returns false on failure; LastError() then holds SQLite's message.
  bool Write(std::string_view key, const PrefsValue& value);
  bool Delete(std::string_view key);
  bool DeleteAll();
  bool Commit();  // does nothing when no write is pending
  const std::string& LastError() const { return lastError_; }

 private:
  explicit PrefsDatabase(SqliteConnection db);
  bool PrepareStatements();
  bool BeginIfNeeded();
  bool Run(sqlite3_stmt* statement);  // steps to completion, then resets for the next use
  bool Fail();                        // records SQLite's message; returns false

  // Declared first so the statements are finalized before the connection closes.
  SqliteConnection db_;
  SqliteStatement upsert_;
  SqliteStatement deleteOne_;
  SqliteStatement deleteAll_;
  std::string lastError_;
};

}  // namespace engine
