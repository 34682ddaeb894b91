#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

/// Small values kept between runs, in one store for all activities. A key that is missing or holds
/// another kind of value reads as the fallback.
class Preferences {
 public:
  explicit Preferences(std::filesystem::path file);

  int GetInt(const std::string& key, int fallback = 0) const { return Get(key, fallback); }
  float GetFloat(const std::string& key, float fallback = 0) const { return Get(key, fallback); }
  std::string GetString(const std::string& key) const { return Get(key, std::string()); }
  bool Has(const std::string& key) const { return values_.contains(key); }

  void SetInt(const std::string& key, int value) { Set(key, value); }
  void SetFloat(const std::string& key, float value) { Set(key, value); }
  void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

  /// Writes the file if anything changed. The frame loop calls it at the end of every frame.
  void Save();

 private:
  using Stored = std::variant<int, float, std::string>;

  template <class T>
  T Get(const std::string& key, T fallback) const {
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
  }
  void Set(const std::string& key, Stored value);

  std::filesystem::path file_;
  std::map<std::string, Stored> values_;
  bool changed_ = false;
};

}  // namespace engine
