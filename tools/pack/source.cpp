/*
 * Turns YAML into Node trees that know their file and line, and finds and reads the files of a
 * scene. ReadYaml goes through Read, so YAML files are recorded as used like any others. Failures
 * become engine::Error with the place in front.
 */
#include "tools/pack/source.h"

#include <yaml-cpp/yaml.h>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace pack {
namespace {

Node Convert(const YAML::Node& yaml, const std::string& file) {
  Node node;
  node.where = fmt::format("{}:{}", file, yaml.Mark().line + 1);
  if (yaml.IsScalar()) {
    node.kind = Node::Kind::scalar;
    node.text = yaml.Scalar();
  } else if (yaml.IsSequence()) {
    node.kind = Node::Kind::list;
    for (const auto& item : yaml) node.items.push_back(Convert(item, file));
  } else if (yaml.IsMap()) {
    node.kind = Node::Kind::map;
    for (const auto& entry : yaml) {
      const Node key = Convert(entry.first, file);
      // Checked before adding, since operator[] would hand back the first value to be overwritten.
      // The value then takes its key's line, so complaints point at the name.
      if (node.Find(key.text)) key.Fail(fmt::format("\"{}\" is given twice", key.text));
      (node[key.text] = Convert(entry.second, file)).where = key.where;
    }
  }
  return node;
}

}  // namespace

Node* Node::Find(std::string_view key) {
  const auto found = std::ranges::find(keys, key);
  // The pointer holds only until an entry is added or removed.
  return found == keys.end() ? nullptr : &items[found - keys.begin()];
}

Node Node::Take(std::string_view key) {
  Node* value = Find(key);
  if (!value) return {};
  // Moved out first, as erasing shifts the later items onto this place.
  Node taken = std::move(*value);
  const auto index = value - items.data();
  keys.erase(keys.begin() + index);
  items.erase(items.begin() + index);
  return taken;
}

Node& Node::operator[](const std::string& key) {
  if (Node* value = Find(key)) return *value;
  // A null node becomes a map with its first name.
  if (!Is(Kind::map) && !Is(Kind::null)) Fail("expected names with values");
  kind = Kind::map;
  keys.push_back(key);
  return items.emplace_back();
}

void Node::Fail(std::string_view why) const { throw engine::Error("{}: {}", where, why); }

Sources::Sources(fs::path project, const fs::path& sceneFolder) : project_(std::move(project)) {
  fs::path folder = sceneFolder;
  // For project /p and scene folder /p/a/b this gives /p/a/b, /p/a and then /p/assets. The second
  // condition ends the climb at the root for a scene outside the project.
  for (; folder != project_ && folder.has_relative_path(); folder = folder.parent_path()) {
    folders_.push_back(folder);
  }
  folders_.push_back(project_ / "assets");
}

fs::path Sources::Find(const fs::path& relative) const {
  for (const fs::path& folder : folders_) {
    if (engine::FileExists(folder / relative)) return folder / relative;
  }
  return {};
}

std::string Sources::Read(const fs::path& file) {
  auto bytes = engine::ReadFile(file);
  if (!bytes) throw engine::Error("{} cannot be read", file.string());
  used_.insert(file);
  return std::move(*bytes);
}

Node Sources::ReadYaml(const fs::path& file) try {
  return Convert(YAML::Load(Read(file)), file.string());
} catch (const YAML::Exception& fault) {
  throw engine::Error("{}:{}: {}", file.string(), fault.mark.line + 1, fault.msg);
}

}  // namespace pack
