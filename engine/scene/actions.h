#pragma once

#include "engine/scene/component.h"

namespace engine {

/// What happens when a button is clicked, a slider moves or an animation reaches a mark: the
/// scene's bindings, then the listeners that code added.
///
/// A binding reads "Object.Handler" or "Object.Handler(argument)". The handler is one of any
/// component of that object, or the object's own `SetActive`.
class Actions {
 public:
  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  bool Empty() const { return bindings_.empty() && listeners_.empty(); }
  void operator()() const;

  friend void Decode(const Value& value, Actions& out);
  friend void Relink(Actions& actions, const Copies& copies);

 private:
  struct Binding {
    Ref<Object> target;
    std::string handler;
    Argument argument;
  };
  static Binding Parse(const Value& value);

  std::vector<Binding> bindings_;
  std::vector<std::function<void()>> listeners_;
};

}  // namespace engine
