/*
 * Maps component names to factories and types back to names, and holds the checks run over a whole
 * scene. Registrations fill one shared table, which `Create`, `NameOf` and `CheckScene` then read.
 */
#include "engine/scene/registry.h"

#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

struct Registry::Types {
  std::unordered_map<std::string_view, Factory> factories;
  std::unordered_map<std::type_index, std::string_view> names;
  std::vector<SceneCheck> checks;
};

Registry::Types& Registry::All() {
  // Built on first use, because registrations run from static initialisers in other source files,
  // whose order is not fixed.
  static Types types;
  return types;
}

void Registry::Add(std::string_view name, const std::type_info& type, Factory factory) {
  if (!All().factories.emplace(name, factory).second) throw Error("two components are {}", name);
  // Only a view is stored, so the name must outlive the table, as the literal from `REGISTER`
  // does.
  All().names.emplace(type, name);
}

bool Registry::AddCheck(SceneCheck check) {
  All().checks.push_back(check);
  return true;
}

void Registry::CheckScene(const Object& root) {
  for (const SceneCheck check : All().checks) check(root);
}

std::unique_ptr<Component> Registry::Create(std::string_view name) {
  const auto found = All().factories.find(name);
  if (found == All().factories.end()) throw Error("unknown component \"{}\"", name);
  return found->second();
}

std::string_view Registry::NameOf(const std::type_info& type) {
  const auto found = All().names.find(type);
  return found == All().names.end() ? type.name() : found->second;
}

}  // namespace engine
