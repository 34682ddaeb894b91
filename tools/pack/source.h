#pragma once

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace pack {

namespace fs = std::filesystem;

/// A piece of YAML that remembers where it was written.
struct Node {
  enum class Kind { null, scalar, list, map };

  Kind kind = Kind::null;
  std::string text;
  std::vector<Node> items;        ///< Of a list, or the values of a map.
  std::vector<std::string> keys;  ///< Of a map, one for each of `items`.
  std::string where;              ///< "file:line"

  bool Is(Kind other) const { return kind == other; }
  Node* Find(std::string_view key);
  const Node* Find(std::string_view key) const { return const_cast<Node*>(this)->Find(key); }
  /// Removes the entry and returns its value, which is null when there was none.
  Node Take(std::string_view key);
  /// The entry's value, added as null when there is none.
  Node& operator[](const std::string& key);

  [[noreturn]] void Fail(std::string_view why) const;
};

/// Finds the files that a scene is made of: in its own folder first, then in each folder above it
/// up to the project's, and last in assets/.
class Sources {
 public:
  Sources(fs::path project, const fs::path& sceneFolder);

  /// Empty when there is no such file.
  fs::path Find(const fs::path& relative) const;
  std::string Read(const fs::path& file);
  Node ReadYaml(const fs::path& file);

  const fs::path& Project() const { return project_; }
  /// Every file that was read.
  const std::set<fs::path>& Used() const { return used_; }

 private:
  fs::path project_;
  std::vector<fs::path> folders_;
  std::set<fs::path> used_;
};

}  // namespace pack
