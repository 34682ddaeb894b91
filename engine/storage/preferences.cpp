/*
 * Loads a JSON object into a typed map once, serves and changes the values in memory, and writes
 * the whole map back when Save finds the change flag set.
 */
#include "engine/storage/preferences.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace engine {

using nlohmann::json;

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
  if (!FileExists(file_)) return;
  // With exceptions off, a failed parse yields a value that is no object, so unreadable, malformed
  // and oversized files (above 1 MiB) all take the branch below.
  const json stored = json::parse(ReadFile(file_, 1 << 20).value_or(""), nullptr, false);
  if (!stored.is_object()) {
    Log("The preferences in {} are damaged; starting afresh.", file_.string());
    return;
  }
  for (const auto& [key, value] : stored.items()) {
    if (value.is_number_integer()) values_[key] = value.get<int>();
    if (value.is_number_float()) values_[key] = value.get<float>();
    if (value.is_string()) values_[key] = value.get<std::string>();
  }
}

void Preferences::Set(const std::string& key, Stored value) {
  // Has comes first, since indexing a new key would create it as integer 0, and setting 0 would
  // then look like no change.
  if (Has(key) && values_[key] == value) return;
  values_[key] = std::move(value);
  changed_ = true;
}

void Preferences::Save() {
  // Cleared before writing, so a failed save is tried again only after another change.
  if (!std::exchange(changed_, false)) return;
  json stored = json::object();
  for (const auto& entry : values_) {
    std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
  }
  // A failure has been logged, and the values still serve this run.
  static_cast<void>(ReplaceFile(file_, stored.dump(1, ' ', false, json::error_handler_t::replace)));
}

}  // namespace engine
