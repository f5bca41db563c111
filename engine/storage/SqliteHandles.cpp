/*
 * Wraps SQLite's C calls for closing, finalizing and compiling, so other code can hold connections
 * and statements as owning handles.
 */
#include "engine/storage/SqliteHandles.h"

#include <sqlite3.h>

namespace engine {

void SqliteCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void SqliteFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqliteStatement PrepareSqlite(sqlite3* db, std::string_view sql) {
  sqlite3_stmt* statement = nullptr;
  // The explicit length spares sql a terminating null.
  sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
  return SqliteStatement(statement);
}

}  // namespace engine
