#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/scene/members.h"
#include "engine/storage/database.h"

namespace content {

/// Absent for NULL.
using Text = std::optional<std::string>;

/// An exact base-10 number, kept as it is written.
struct Decimal {
  std::string digits = "0";
  bool operator==(const Decimal&) const = default;
};

/// A property of one record, under the name of its column.
struct Column {
  std::string_view name;
  std::variant<bool*, int*, float*, Decimal*, Text*, std::optional<bool>*, std::optional<int>*>
      property;

  /// A cell that cannot be made into the property's kind reads as zero.
  void Set(const engine::Database::Cell& cell) const;
  engine::Database::Cell Get() const;
};

using Columns = std::vector<Column>;

}  // namespace content

/// Names a record's table, and lists the properties that it adds to those of `Base`.
#define RECORD(Table, Base, ...)                                             \
  static constexpr std::string_view kTable = #Table;                         \
  ::content::Columns GetColumns() {                                          \
    ::content::Columns columns = Base::GetColumns();                         \
    __VA_OPT__(ENGINE_FOR_EACH(CONTENT_COLUMN, __VA_ARGS__)) return columns; \
  }                                                                          \
  static_assert(true)

#define CONTENT_COLUMN(name) columns.push_back({#name, &this->name});
