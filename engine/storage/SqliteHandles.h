#pragma once
// Owning handles for SQLite connections and statements, so every exit path closes and finalizes.
// SQLite's own header stays out of here so that including this exposes nothing of SQLite.
#include <memory>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

struct SqliteCloser {
  void operator()(sqlite3* db) const;  // also rolls back a transaction left open
};
struct SqliteFinalizer {
  void operator()(sqlite3_stmt* statement) const;
};

using SqliteConnection = std::unique_ptr<sqlite3, SqliteCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteFinalizer>;

// Compiles one statement; null on failure, and sqlite3_errmsg(db) says why.
SqliteStatement PrepareSqlite(sqlite3* db, std::string_view sql);

}  // namespace engine
