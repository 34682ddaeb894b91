#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {

/// A connection to an SQLite file, closed when it is dropped. Every failure throws.
class Database {
 public:
  using Cell = std::variant<std::monostate, int64_t, double, std::string>;
  /// Column names with their values.
  using Row = std::vector<std::pair<std::string, Cell>>;

  explicit Database(const std::filesystem::path& file);

  /// Runs one statement, with `parameters` bound to its "?" marks, and returns its rows.
  std::vector<Row> Query(const std::string& sql, const std::vector<Cell>& parameters = {});
  /// The same, returning the number of rows changed.
  int Execute(const std::string& sql, const std::vector<Cell>& parameters = {});
  void RunScript(const std::string& sql);
  int64_t LastInsertedKey() const;

 private:
  void Check(int status) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace engine
