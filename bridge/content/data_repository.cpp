#include "bridge/content/data_repository.h"

#include <fmt/format.h>
#include <strings.h>

#include "bridge/shared/utility.h"
#include "engine/app.h"
#include "engine/storage/files.h"

// Names in the SQL below come from the record classes alone; every value is bound. They stand in
// brackets because SQLite takes a double-quoted name that is no column for a text.

namespace content {

using namespace engine;

namespace {

const Column& KeyOf(const Columns& columns) {
  const auto key = std::ranges::find(columns, "Id", &Column::name);
  Require(key != columns.end(), "the record has no key");
  return *key;
}

/// SQLite ignores the case of names.
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

void Repository::LoadDataFromNativeApp() {
  const std::string name = app_->prefs.GetString(bridge::Utility::argumentsDatabaseName);
  const std::string path = std::string(kHostDatabaseFolder) + name;
  Log("Activity player database path: {}", path);
  _connection.reset();
  if (!IsPlainFileName(name) || !FileExists(path)) return Log("Database file not exsist!");
  Log("Database file exsist!");
  _connection.emplace(path);
}

void Repository::LoadFromStreaming() {
  const auto target = app_->host.PersistentDataFolder() / kPackagedDatabase;
  if (FileExists(target)) {
    Log("File Exsist!");
  } else {
    Log("File Not Exsist !");
    const auto bytes = ReadFile(app_->host.PackagedAssetsFolder() / kPackagedDatabase, SIZE_MAX);
    Require(bytes && ReplaceFile(target, *bytes), "the packaged database cannot be copied");
  }
  _connection.emplace(target);
}

Database& Repository::Connection() {
  Require(_connection.has_value(), "there is no database");
  return *_connection;
}

Repository::Rows Repository::SelectActive(std::string_view column, const Cell& value, size_t most,
                                          std::string_view key) {
  Database& connection = Connection();
  // SQLite takes a negative limit for none.
  const Cell limit = most > INT64_MAX ? int64_t{-1} : static_cast<int64_t>(most);
  // Both, as the column's declared type decides whether SQLite finds the text '1' equal to 1.
  std::string active = fmt::format("SELECT * FROM [{}] WHERE [Active] IN (1, '1')", table_);
  // Always true, it makes SQLite refuse a table without the key, as it does one without `Active`,
  // rather than give rows whose key reads as 0.
  if (!key.empty()) active += fmt::format(" AND [{0}] IS [{0}]", key);
  try {
    if (column.empty()) return connection.Query(active + " LIMIT ?", {limit});
    return connection.Query(fmt::format("{} AND [{}] IS ? LIMIT ?", active, column),
                            {value, limit});
  } catch (const Error& fault) {
    throw Error("the table {} cannot be read: {}", table_, fault.what());
  }
}

Repository::Rows Repository::SelectByKey(const Cell& key) {
  Rows rows = Connection().Query(fmt::format("SELECT * FROM [{}] WHERE [Id] = ?", table_), {key});
  if (rows.empty()) throw Error("{} has no row with that key", table_);
  return rows;
}

int Repository::InsertRow(const Columns& columns, bool replace) {
  const Column& key = KeyOf(columns);
  const bool databaseGivesKey = !replace && std::holds_alternative<int*>(key.property);
  std::vector<std::string_view> names;
  std::vector<Cell> values;
  for (const Column& column : columns) {
    if (databaseGivesKey && &column == &key) continue;
    names.push_back(column.name);
    values.push_back(column.Get());
  }
  const int inserted = Connection().Execute(
      fmt::format("INSERT {} INTO [{}] ([{}]) VALUES ({})", replace ? "OR REPLACE" : "", table_,
                  fmt::join(names, "], ["), fmt::join(std::string(names.size(), '?'), ", ")),
      values);
  if (databaseGivesKey) key.Set(Connection().LastInsertedKey());
  return inserted;
}

int Repository::UpdateRow(const Columns& columns) {
  std::vector<std::string_view> names;
  std::vector<Cell> values;
  for (const Column& column : columns) {
    names.push_back(column.name);
    values.push_back(column.Get());
  }
  values.push_back(KeyOf(columns).Get());
  return Connection().Execute(
      fmt::format("UPDATE [{}] SET [{}] = ? WHERE [Id] = ?", table_, fmt::join(names, "] = ?, [")),
      values);
}

int Repository::DeleteRow(const Columns& columns) {
  return Connection().Execute(fmt::format("DELETE FROM [{}] WHERE [Id] = ?", table_),
                              {KeyOf(columns).Get()});
}

void Repository::Fill(const Columns& columns, const Database::Row& row) {
  for (const auto& [name, cell] : row) {
    for (const Column& column : columns) {
      if (SameName(column.name, name)) column.Set(cell);
    }
  }
}

}  // namespace content
