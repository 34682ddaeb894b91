#pragma once

#include <concepts>
#include <optional>

#include "bridge/content/records.h"
#include "engine/scene/component.h"

namespace content {

/// Relative to the working folder.
inline constexpr std::string_view kHostDatabaseFolder = "data/data/com.orvel.Vesk5/databases/";
inline constexpr std::string_view kPackagedDatabase = "VESKGames.db";

/// "This column equals this value", made by `Where`.
template <class T>
struct Filter {
  std::string_view column;
  engine::Database::Cell value;
};

/// As in `Where(&ExerciseAnswers::ExerciseQuestionId, 7)`.
template <class T, class Property>
Filter<T> Where(Property T::*property, std::type_identity_t<Property> value) {
  T record;
  record.*property = std::move(value);
  for (const Column& column : record.GetColumns()) {
    if (column.property == decltype(column.property)(&(record.*property)))
      return {column.name, column.Get()};
  }
  throw engine::Error("the property is no column of {}", T::kTable);
}

/// What does not depend on the kind of record. Without a connection every operation throws.
class Repository {
 public:
  /// Opens the host's database, or is left without a connection.
  void LoadDataFromNativeApp();
  /// Opens the player's own copy of the packaged database, making it first when it is missing.
  void LoadFromStreaming();

 protected:
  using Cell = engine::Database::Cell;
  using Rows = std::vector<engine::Database::Row>;

  Repository(engine::App& app, std::string_view table) : app_(&app), table_(table) {
    LoadDataFromNativeApp();
  }

  engine::Database& Connection();
  /// `key` is the name of the key column, which the table must have, or empty.
  Rows SelectActive(std::string_view column, const Cell& value, size_t most, std::string_view key);
  Rows SelectByKey(const Cell& key);
  int InsertRow(const Columns& columns, bool replace);
  int UpdateRow(const Columns& columns);
  int DeleteRow(const Columns& columns);
  static void Fill(const Columns& columns, const engine::Database::Row& row);

 private:
  engine::App* app_;
  std::string_view table_;
  std::optional<engine::Database> _connection;
};

/// Typed access to the table named like `T`, over a connection of its own that closes with it.
/// Columns are matched by name: extra ones are ignored, and missing ones keep their defaults.
template <std::derived_from<BaseModel> T>
class DataRepository : public Repository {
 public:
  explicit DataRepository(engine::App& app) : Repository(app, T::kTable) {}

  /// The active rows that pass the filter, in the order the database yields them; no more than
  /// `most`, so that a huge table costs no more than its first rows.
  std::vector<T> GetAll(const Filter<T>& filter = {}, size_t most = SIZE_MAX) {
    return Records(SelectActive(filter.column, filter.value, most, KeyName()));
  }

  /// A blank record when the row is inactive; throws when there is none. The filter is not used.
  T GetByFilter(const Cell& id, const Filter<T>& /*filter*/ = {}) {
    const T record = Records(SelectByKey(id)).front();
    return record.Active ? record : T();
  }

  // These return the number of rows changed. `Insert` gives `obj` its new integer key.
  int Insert(T& obj) { return InsertRow(obj.GetColumns(), false); }
  int InsertOrReplace(T obj) { return InsertRow(obj.GetColumns(), true); }
  int Update(T obj) { return UpdateRow(obj.GetColumns()); }
  int Delete(T obj) { return DeleteRow(obj.GetColumns()); }

  /// Runs `query` unchanged.
  std::vector<T> GetQuery(const std::string& query) { return Records(Connection().Query(query)); }

 private:
  static std::string_view KeyName() {
    const Columns columns = T().GetColumns();
    const auto key = std::ranges::find(columns, std::string_view("Id"), &Column::name);
    return key == columns.end() ? std::string_view() : key->name;
  }

  static std::vector<T> Records(const Rows& rows) {
    std::vector<T> records(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) Fill(records[i].GetColumns(), rows[i]);
    return records;
  }
};

}  // namespace content
