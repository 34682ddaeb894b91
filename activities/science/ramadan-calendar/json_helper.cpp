/*
 * Turns the calendar's records into JSON text and back, and keeps them in one file. Parsed records
 * are turned into a tree again and compared with what was read, so a file is accepted only if
 * saving it would lose nothing. Reading adds the days that are missing and saves the result, and
 * saving first moves a file that it cannot understand out of the way.
 */
#include "activities/science/ramadan-calendar/json_helper.h"

#include <nlohmann/json.hpp>

#include "engine/storage/files.h"

namespace activities {
namespace {

namespace fs = std::filesystem;
using Tree = nlohmann::ordered_json;

constexpr char kList[] = "ramadanUserDataList";
/// Twenty times a full month's records.
constexpr size_t kLongestFile = 64 << 10;

Tree ToTree(const RamadanUserData& data) {
  // An explicit array, so that no records give [] and not null. The tree keeps the order of
  // insertion, which makes the order of the members below the file's own.
  Tree list = Tree::array();
  for (const auto& day : data.ramadanUserDataList) {
    list.push_back({{"DateId", day.DateId},
                    {"IsFilled", day.IsFilled},
                    {"Fasting", day.Fasting},
                    {"NumberOfPrayers", day.NumberOfPrayers},
                    {"IsReadQuran", day.IsReadQuran},
                    {"IsGoodDeed", day.IsGoodDeed}});
  }
  return {{kList, list}};
}

bool Taken(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

}  // namespace

std::string RamadanUserData::ToText() const {
  std::string text = ToTree(*this).dump();
  // The file's \u escapes have capital digits, and only the last of the four can be a letter.
  for (size_t at = 0; (at = text.find('\\', at)) != text.npos; at += 2) {
    if (text[at + 1] == 'u') text[at + 5] = std::toupper(text[at + 5]);
  }
  return text;
}

std::optional<RamadanUserData> RamadanUserData::FromText(const std::string& text) try {
  // Copying a tree recurses, so a deep one must never be built.
  const Tree tree = Tree::parse(text, [](int depth, Tree::parse_event_t, Tree&) {
    // The calendar needs just this much: the object is at depth 0, the list at 1, a record at 2
    // and its members at 3.
    Require(depth <= 3, "nested too deeply");
    return true;
  });
  RamadanUserData data;
  for (const Tree& day : tree.at(kList)) {
    // JSON numbers compare by value, so an id of 1.0 would pass the comparison below.
    if (!day.at("DateId").is_number_integer()) return std::nullopt;
    data.ramadanUserDataList.push_back({day.at("DateId"), day.at("IsFilled"), day.at("Fasting"),
                                        day.at("NumberOfPrayers"), day.at("IsReadQuran"),
                                        day.at("IsGoodDeed")});
  }
  // Whatever else the file holds would be lost at the next save.
  if (ToTree(data) != tree) return std::nullopt;
  return data;
} catch (const std::exception&) {
  return std::nullopt;
}

REGISTER(JsonHelper);

void JsonHelper::Validate() const {
  Require(IsPlainFileName(fileName), "the file's name must not be a path");
}

fs::path JsonHelper::GetFilePath(const std::string& filename) const {
  return (fs::absolute(app().host.PersistentDataFolder()) / ".." / filename).lexically_normal();
}

std::optional<std::string> JsonHelper::ReadStringFromFile(const std::string& filename) const {
  const fs::path file = GetFilePath(filename);
  if (!Taken(file)) Log("File Not Found!");
  return ReadFile(file, kLongestFile);
}

RamadanUserData JsonHelper::Read(int days) const {
  const auto found = RamadanUserData::FromText(ReadStringFromFile(fileName).value_or(""));
  RamadanUserData data = found.value_or(RamadanUserData());
  auto& records = data.ramadanUserDataList;
  const int had = records.size();
  if (had >= days) return data;

  if (found) Log("{} has only {} of {} days, and is extended", fileName, had, days);
  // The ids go on from the number of records: a file with 3 of 30 days gains 4 to 30, and the
  // first three keep their answers.
  for (int id = had + 1; id <= days; ++id) records.push_back({.DateId = id});
  Save(data);
  return data;
}

bool JsonHelper::Save(const RamadanUserData& data) const { return Save(data.ToText()); }

bool JsonHelper::Save(const std::string& json) const {
  // The order matters: if the foreign file cannot be moved aside, nothing replaces it.
  return KeepForeignFile() && ReplaceFile(GetFilePath(fileName), json);
}

bool JsonHelper::Write(const std::string& filename, const std::string& json) const {
  Require(IsPlainFileName(filename), "the file's name must not be a path");
  return ReplaceFile(GetFilePath(filename), json);
}

bool JsonHelper::KeepForeignFile() const {
  const fs::path file = GetFilePath(fileName);
  if (!Taken(file) || RamadanUserData::FromText(ReadFile(file, kLongestFile).value_or(""))) {
    return true;
  }
  fs::path kept = file;
  // `kept` starts as the taken path itself, so the loop runs at least once and ends at the first
  // free number.
  for (int number = 1; Taken(kept); ++number)
    kept = fmt::format("{}.kept{}", file.string(), number);
  std::error_code problem;
  fs::rename(file, kept, problem);
  if (problem) {
    Log("Could not move {} aside: {}", file.string(), problem.message());
  } else {
    Log("{} is not a calendar file, and is kept as {}", fileName, kept.string());
  }
  return !problem;
}

}  // namespace activities
