#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/scene/component.h"

namespace engine {

class Object;

/// The component types that scenes can name. It is filled before `main` and never changes.
class Registry {
 public:
  template <class T>
  static bool Add(std::string_view name) {
    Add(name, typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
    return true;
  }

  /// A rule over a whole scene that loading it throws by, for what no one component can see.
  using SceneCheck = void (*)(const Object& root);
  static bool AddCheck(SceneCheck check);
  static void CheckScene(const Object& root);

  /// Throws when there is no such type.
  static std::unique_ptr<Component> Create(std::string_view name);
  static std::string_view NameOf(const std::type_info& type);

 private:
  using Factory = std::unique_ptr<Component> (*)();
  struct Types;
  static Types& All();
  static void Add(std::string_view name, const std::type_info& type, Factory factory);
};

}  // namespace engine

/// Lets scenes use a component, under its class name. One line in its source file.
#define REGISTER(Type) \
  [[maybe_unused]] static const bool kRegistered##Type = ::engine::Registry::Add<Type>(#Type)
