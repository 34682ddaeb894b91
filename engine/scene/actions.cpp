/*
 * Reads bindings from a scene and runs them by name. Parse looks the handler up to check it and to
 * decode its argument, but stores only the name; each call looks it up afresh on the target, so
 * after cloning it is enough for Relink to exchange the references.
 */
#include "engine/scene/actions.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Returns a copy of the handler, since the table it is found in is rebuilt for each lookup and
// dies with this call.
Members::Handler FindHandler(Object& target, std::string_view name) {
  Members members;
  members.AddHandler("SetActive", &target, &Object::SetActive);
  for (const auto& component : target.Components()) component->Declare(members);
  if (const auto* handler = members.FindHandler(name)) return *handler;
  // Named by type, since a prefab's binding often finds what a scene's own code left out.
  std::vector<std::string_view> types;
  for (const auto& component : target.Components()) types.push_back(component->TypeName());
  if (types.empty())
    throw Error("{} has no handler \"{}\", as it has no component", target.Path(), name);
  throw Error(
      "{} has no handler \"{}\": it is not among those declared by {} (or by a base whose "
      "Declare that calls)",
      target.Path(), name, fmt::join(types, " or "));
}

}  // namespace

void Actions::operator()() const {
  const Actions pending = *this;  // A handler may change these very actions.
  for (const Binding& binding : pending.bindings_) {
    if (!binding.target) continue;
    // The lookup is guarded as well, so a missing handler is treated like one that throws.
    Guarded(binding.handler,
            [&] { FindHandler(*binding.target, binding.handler).call(binding.argument); });
  }
  for (const auto& listener : pending.listeners_) Guarded("listener", listener);
}

Actions::Binding Actions::Parse(const Value& value) {
  const std::string_view text = value.Text();
  // The last dot before the parenthesis divides: "Door.2.Open(0.5)" gives the target Door.2, the
  // handler Open and the argument 0.5.
  const size_t open = text.find('('), dot = text.substr(0, open).rfind('.');
  const bool hasArgument = open != text.npos;
  if (dot == text.npos || (hasArgument && !text.ends_with(')'))) {
    throw Error("\"{}\" is not of the form Object.Handler(argument)", text);
  }

  Binding binding;
  binding.target = value.GetLinker().Resolve(dot == 0 ? "." : text.substr(0, dot));
  binding.handler = text.substr(0, open).substr(dot + 1);
  const auto handler = FindHandler(*binding.target, binding.handler);
  // Empty parentheses count as an argument, so "Door.Open()" is refused when Open takes none.
  if (hasArgument != (handler.decode != nullptr)) {
    throw Error("{} takes {} argument", binding.handler, hasArgument ? "no" : "an");
  }
  if (hasArgument) {
    const nlohmann::json argument = text.substr(open + 1, text.size() - open - 2);
    binding.argument = handler.decode(Value(argument, value.GetLinker()));
  }
  return binding;
}

void Decode(const Value& value, Actions& out) {
  for (const Value& item : value.Items()) {
    item.Blame([&] { out.bindings_.push_back(Actions::Parse(item)); });
  }
}

void Relink(Actions& actions, const Copies& copies) {
  actions.listeners_.clear();  // They captured the original.
  for (auto& binding : actions.bindings_) {
    Relink(binding.target, copies);
    // An argument may name an object inside the cloned branch, and would otherwise go on meaning
    // the original.
    if (auto* object = std::get_if<Ref<Object>>(&binding.argument)) Relink(*object, copies);
  }
}

}  // namespace engine
