#include "engine/storage/PrefsDatabase.h"

#include <sqlite3.h>

#include <climits>
#include <optional>
#include <type_traits>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Stamped into the file header, so another program's SQLite file is never taken for our prefs.
constexpr int kApplicationId = 0x54547072;

// STRICT with ANY keeps each value's storage class exactly as bound: text that looks like a
// number stays text.
const std::string kCreateSchema =
    "BEGIN;"
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID;"
    "PRAGMA application_id = " +
    std::to_string(kApplicationId) +
    ";"
    "COMMIT;";

struct OpenFailure {
  std::string message;
  bool damaged;
};

// Codes that blame the file's content, as opposed to a file that is busy or out of reach.
bool IsContentError(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR;
}

OpenFailure SqliteFailure(sqlite3* db) {
  return {sqlite3_errmsg(db), IsContentError(sqlite3_errcode(db))};
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  // sqlite3_column_bytes must follow sqlite3_column_text to measure the converted text.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  const int bytes = sqlite3_column_bytes(statement, column);
  return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

std::optional<PrefsValue> ColumnValue(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 number = sqlite3_column_int64(statement, column);
      if (number < INT_MIN || number > INT_MAX) return std::nullopt;
      return PrefsValue(static_cast<int>(number));
    }
    case SQLITE_FLOAT:
      return PrefsValue(static_cast<float>(sqlite3_column_double(statement, column)));
    case SQLITE_TEXT:
      return PrefsValue(ColumnText(statement, column));
    default:
      return std::nullopt;
  }
}

// Runs a query that yields at least one row and hands its first row to `read`.
template <typename Read>
std::optional<OpenFailure> QueryFirstRow(sqlite3* db, std::string_view sql, Read read) {
  const SqliteStatement statement = PrepareSqlite(db, sql);
  if (!statement) return SqliteFailure(db);
  const int code = sqlite3_step(statement.get());
  if (code == SQLITE_ROW) {
    read(statement.get());
    return std::nullopt;
  }
  if (code == SQLITE_DONE) return OpenFailure{std::string(sql) + " returned nothing", true};
  return SqliteFailure(db);
}

std::optional<OpenFailure> CheckIntegrity(sqlite3* db) {
  std::string verdict;
  if (auto failure = QueryFirstRow(db, "PRAGMA quick_check",
                                   [&](sqlite3_stmt* row) { verdict = ColumnText(row, 0); })) {
    return failure;
  }
  if (verdict != "ok") return OpenFailure{"integrity check failed: " + verdict, true};
  return std::nullopt;
}

std::optional<OpenFailure> IsNewFile(sqlite3* db, bool& isNew) {
  return QueryFirstRow(db, "SELECT count(*) FROM sqlite_schema",
                       [&](sqlite3_stmt* row) { isNew = sqlite3_column_int(row, 0) == 0; });
}

std::optional<OpenFailure> CheckApplicationId(sqlite3* db) {
  int id = 0;
  if (auto failure = QueryFirstRow(db, "PRAGMA application_id",
                                   [&](sqlite3_stmt* row) { id = sqlite3_column_int(row, 0); })) {
    return failure;
  }
  if (id != kApplicationId) {
    return OpenFailure{"not a prefs file (application id " + std::to_string(id) + ")", true};
  }
  return std::nullopt;
}

std::optional<OpenFailure> LoadRows(sqlite3* db, const std::string& path, PrefsMap& values) {
  const SqliteStatement statement = PrepareSqlite(db, "SELECT key, value FROM prefs");
  if (!statement) return SqliteFailure(db);
  int code = SQLITE_ROW;
  while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
    std::string key = ColumnText(statement.get(), 0);
    std::optional<PrefsValue> value = ColumnValue(statement.get(), 1);
    if (!value) {
      LogWarning("Prefs: " + path + ": key \"" + key +
                 "\" holds no int, float or string; it is ignored and kept in the file");
      continue;
    }
    values.emplace(std::move(key), std::move(*value));
  }
  if (code != SQLITE_DONE) return SqliteFailure(db);
  return std::nullopt;
}

// WAL lets a commit be one append; FULL syncs it, so a commit survives a power cut.
std::optional<OpenFailure> ConfigureDurability(sqlite3* db, const std::string& path) {
  std::string mode;
  if (auto failure = QueryFirstRow(db, "PRAGMA journal_mode = WAL",
                                   [&](sqlite3_stmt* row) { mode = ColumnText(row, 0); })) {
    return failure;
  }
  if (mode != "wal") {
    LogWarning("Prefs: " + path + ": the file system refuses WAL; commits use the " + mode +
               " journal, still durable but slower");
  }
  if (sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr) != SQLITE_OK) {
    return SqliteFailure(db);
  }
  return std::nullopt;
}

// Reads and checks everything before the first write, so a file that is not ours is set aside
// exactly as it was found.
std::optional<OpenFailure> Prepare(sqlite3* db, const std::string& path, PrefsMap& values) {
  if (auto failure = CheckIntegrity(db)) return failure;
  bool isNew = false;
  if (auto failure = IsNewFile(db, isNew)) return failure;
  if (!isNew) {
    if (auto failure = CheckApplicationId(db)) return failure;
    if (auto failure = LoadRows(db, path, values)) return failure;
  }
  if (auto failure = ConfigureDurability(db, path)) return failure;
  if (isNew && sqlite3_exec(db, kCreateSchema.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    return SqliteFailure(db);
  }
  return std::nullopt;
}

// Bound text is read only by the step that follows, while the caller's strings are alive, so
// SQLite need not copy it.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                           SQLITE_STATIC);
}

int BindValue(sqlite3_stmt* statement, int index, const PrefsValue& value) {
  return std::visit(
      [&](const auto& typed) {
        using T = std::decay_t<decltype(typed)>;
        if constexpr (std::is_same_v<T, int>) {
          return sqlite3_bind_int(statement, index, typed);
        } else if constexpr (std::is_same_v<T, float>) {
          return sqlite3_bind_double(statement, index, typed);
        } else {
          return BindText(statement, index, typed);
        }
      },
      value);
}

}  // namespace

PrefsDatabase::OpenResult PrefsDatabase::Open(const std::string& path) {
  OpenResult result;
  sqlite3* db = nullptr;
  const int openCode =
      sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // The handle comes back even from a failed open and must be closed; null means out of memory,
  // which sqlite3_errmsg reports too.
  std::unique_ptr<PrefsDatabase> database(new PrefsDatabase(SqliteConnection(db)));
  std::optional<OpenFailure> failure;
  if (openCode != SQLITE_OK) {
    failure = OpenFailure{sqlite3_errmsg(db), false};
  } else {
    failure = Prepare(db, path, result.values);
  }
  if (!failure && !database->PrepareStatements()) failure = SqliteFailure(db);
  if (failure) return OpenResult{nullptr, {}, std::move(failure->message), failure->damaged};
  result.database = std::move(database);
  return result;
}

PrefsDatabase::PrefsDatabase(SqliteConnection db) : db_(std::move(db)) {}

bool PrefsDatabase::PrepareStatements() {
  upsert_ = PrepareSqlite(db_.get(), "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)");
  deleteOne_ = PrepareSqlite(db_.get(), "DELETE FROM prefs WHERE key = ?1");
  deleteAll_ = PrepareSqlite(db_.get(), "DELETE FROM prefs");
  return upsert_ && deleteOne_ && deleteAll_;
}

bool PrefsDatabase::Write(std::string_view key, const PrefsValue& value) {
  if (!BeginIfNeeded()) return false;
  if (BindText(upsert_.get(), 1, key) != SQLITE_OK ||
      BindValue(upsert_.get(), 2, value) != SQLITE_OK) {
    return Fail();
  }
  return Run(upsert_.get());
}

bool PrefsDatabase::Delete(std::string_view key) {
  if (!BeginIfNeeded()) return false;
  if (BindText(deleteOne_.get(), 1, key) != SQLITE_OK) return Fail();
  return Run(deleteOne_.get());
}

bool PrefsDatabase::DeleteAll() {
  if (!BeginIfNeeded()) return false;
  return Run(deleteAll_.get());
}

bool PrefsDatabase::Commit() {
  if (sqlite3_get_autocommit(db_.get())) return true;
  // A COMMIT refused as busy stays pending and the next Save retries it; SQLite rolls back on
  // worse failures, and the store's in-memory values still hold what the game wrote.
  return sqlite3_exec(db_.get(), "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK || Fail();
}

bool PrefsDatabase::BeginIfNeeded() {
  if (!sqlite3_get_autocommit(db_.get())) return true;
  return sqlite3_exec(db_.get(), "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK || Fail();
}

bool PrefsDatabase::Run(sqlite3_stmt* statement) {
  const bool done = sqlite3_step(statement) == SQLITE_DONE || Fail();
  sqlite3_reset(statement);
  return done;
}

bool PrefsDatabase::Fail() {
  lastError_ = sqlite3_errmsg(db_.get());
  return false;
}

}  // namespace engine
