/*
 * Converts between database cells and record properties. Set and Get visit the property's pointer,
 * whose type picks the Read or Write overload; numbers are read by way of text, so 1.25 and '1.25'
 * give the same result.
 */
#include "bridge/content/columns.h"

#include <limits>

#include "engine/core/number.h"

namespace content {
namespace {

using Cell = engine::Database::Cell;

std::string TextOf(const Cell& cell) {
  if (const auto* whole = std::get_if<int64_t>(&cell)) return std::to_string(*whole);
  if (const auto* real = std::get_if<double>(&cell)) return fmt::format("{}", *real);
  return cell.index() == 0 ? "" : std::get<std::string>(cell);
}

double NumberOf(const Cell& cell) {
  const double number = engine::TryParse<double>(TextOf(cell)).value_or(0);
  return std::isfinite(number) ? number : 0;
}

template <class Number>
void Read(const Cell& cell, Number& out) {
  using Limits = std::numeric_limits<Number>;
  // Clamping comes first because casting a double outside the target's range is undefined: for an
  // int, 3e9 becomes 2147483647, while 1.25 is cut to 1.
  out = static_cast<Number>(std::clamp<double>(NumberOf(cell), Limits::lowest(), Limits::max()));
}
void Read(const Cell& cell, bool& out) { out = NumberOf(cell) != 0; }
void Read(const Cell& cell, std::string& out) { out = TextOf(cell); }
// The number only decides whether to fall back to "0"; otherwise the text is kept, so '1.50' keeps
// its last zero.
void Read(const Cell& cell, Decimal& out) { out.digits = NumberOf(cell) == 0 ? "0" : TextOf(cell); }
template <class T>
void Read(const Cell& cell, std::optional<T>& out) {
  // NULL leaves the property absent; any other cell is read into a fresh value.
  out.reset();
  if (cell.index() != 0) Read(cell, out.emplace());
}

Cell Write(int value) { return int64_t{value}; }
Cell Write(float value) { return double{value}; }
Cell Write(const std::string& value) { return value; }
Cell Write(const Decimal& value) { return value.digits; }
template <class T>
Cell Write(const std::optional<T>& value) {
  return value ? Write(*value) : Cell();
}

}  // namespace

void Column::Set(const Cell& cell) const {
  std::visit([&](auto* target) { Read(cell, *target); }, property);
}

Cell Column::Get() const {
  return std::visit([](const auto* source) { return Write(*source); }, property);
}

}  // namespace content
