// The calendar's file: one compact JSON object with a record for each day.
#pragma once

#include "activities/common/activity.h"

namespace activities {

struct RamadanUserData {
  struct Data {
    int DateId = 0;
    bool IsFilled = false;
    std::string Fasting{}, NumberOfPrayers{}, IsReadQuran{}, IsGoodDeed{};
  };
  std::vector<Data> ramadanUserDataList;

  std::string ToText() const;
  /// Nothing unless `text` has exactly the calendar's members, in their order.
  static std::optional<RamadanUserData> FromText(const std::string& text);
};

/// Reads and writes the file whole, and remembers nothing of it.
class JsonHelper final : public Component {
 public:
  static inline Ref<JsonHelper> Instance;

  std::string fileName = "Player.txt";

  /// Beside the persistent data folder.
  std::filesystem::path GetFilePath(const std::string& filename) const;
  /// The file's records, of which there are at least `days`. A missing file is made and a short one
  /// extended; one that cannot be understood is first moved aside.
  RamadanUserData Read(int days) const;
  /// When it fails, the old file is still whole.
  bool Save(const RamadanUserData& data) const;
  /// Writes `json` as the whole file.
  bool Save(const std::string& json) const;
  /// Writes `json` as the whole file of that name beside the calendar's. Nothing calls it.
  bool Write(const std::string& filename, const std::string& json) const;

  void Declare(Members& members) override { OPTIONAL_FIELDS(fileName); }
  void Validate() const override;

 protected:
  void Awake() override { Instance = this; }

 private:
  std::optional<std::string> ReadStringFromFile(const std::string& filename) const;
  bool KeepForeignFile() const;
};

}  // namespace activities
