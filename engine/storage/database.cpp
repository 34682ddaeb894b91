/*
 * Runs SQL on one SQLite connection and turns failures into exceptions. Query does the main work:
 * it prepares a statement, binds the parameters, steps through the rows and copies them out.
 * Execute goes through it and then asks the connection for its change count. Check takes its
 * message from the connection, so it must run before another call replaces that message.
 */
#include "engine/storage/database.h"

#include <sqlite3.h>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kLockWaitMilliseconds = 1500;

struct Binder {
  sqlite3_stmt* statement;
  int index;

  int operator()(std::monostate) const { return sqlite3_bind_null(statement, index); }
  int operator()(int64_t value) const { return sqlite3_bind_int64(statement, index, value); }
  int operator()(double value) const { return sqlite3_bind_double(statement, index, value); }
  // SQLITE_STATIC makes SQLite borrow the text, so the cells must outlive the statement. Query's
  // do, since the caller holds them.
  int operator()(const std::string& value) const {
    return sqlite3_bind_text(statement, index, value.data(), value.size(), SQLITE_STATIC);
  }
};

Database::Cell ReadCell(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
      return {};
    case SQLITE_INTEGER:
      return int64_t{sqlite3_column_int64(statement, column)};
    case SQLITE_FLOAT:
      return sqlite3_column_double(statement, column);
    default:
      // Text and blobs both land here. The text is fetched before its length because fetching may
      // convert the value; the explicit length keeps embedded zero bytes.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      return std::string(text ? text : "", sqlite3_column_bytes(statement, column));
  }
}

}  // namespace

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int status =
      sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite usually hands back a handle even when opening fails, so it is owned before Check can
  // throw, and Check reads the message from it.
  connection_.reset(opened);
  Check(status);
  sqlite3_busy_timeout(opened, kLockWaitMilliseconds);
  // Merely closing must not fold somebody else's write-ahead log into their file.
  sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

std::vector<Database::Row> Database::Query(const std::string& sql,
                                           const std::vector<Cell>& parameters) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
  int index = 0;
  for (const Cell& parameter : parameters) Check(std::visit(Binder{statement, ++index}, parameter));

  std::vector<Row> rows;
  int status = SQLITE_OK;
  while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      row.emplace_back(sqlite3_column_name(statement, column), ReadCell(statement, column));
    }
  }
  Check(status);
  return rows;
}

int Database::Execute(const std::string& sql, const std::vector<Cell>& parameters) {
  Query(sql, parameters);
  // After a statement other than INSERT, UPDATE or DELETE, this is still the count of the last one
  // that was.
  return sqlite3_changes(connection_.get());
}

void Database::RunScript(const std::string& sql) {
  Check(sqlite3_exec(connection_.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

int64_t Database::LastInsertedKey() const { return sqlite3_last_insert_rowid(connection_.get()); }

void Database::Check(int status) const {
  if (status != SQLITE_OK && status != SQLITE_DONE) {
    throw Error("{}", sqlite3_errmsg(connection_.get()));
  }
}

}  // namespace engine
