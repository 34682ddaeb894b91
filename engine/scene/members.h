// How a component tells scenes about itself:
//
//   void Declare(Members& members) override {
//     FIELDS(answerPanel, hardTimeValue);  // the scene must set these; a list must not be empty
//     OPTIONAL_FIELDS(topPadding);         // these keep their initial values otherwise
//     HANDLERS(Restart, SelectLevel);      // methods of at most one argument, for bindings
//   }
//
// A field is a number, bool, text, vector, colour, `Sprite`, `AudioClip`, `Actions`, a `Ref` to
// an object or component, an enum with an `EnumNames` function, a struct with a `Declare` of its
// own, or a `std::vector` or text-keyed `std::map` of any of these.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <type_traits>
#include <unordered_map>
#include <variant>

#include "engine/scene/value.h"

namespace engine {

class AudioSource;

/// What each thing in a cloned branch became.
using Copies = std::unordered_map<const Tracked*, Tracked*>;

/// What a binding passes to its handler.
using Argument =
    std::variant<std::monostate, bool, int, float, std::string, Ref<Object>, AudioClip>;

class Members {
 public:
  struct Handler {
    std::string_view name;
    Argument (*decode)(const Value&);  ///< Null when it takes no argument.
    std::function<void(const Argument&)> call;
  };

  template <class T>
  void AddField(std::string_view name, T& field, bool required);

  template <class Self, class Base>
  void AddHandler(std::string_view name, Self* self, void (Base::*method)()) {
    handlers_.push_back({name, nullptr, [=](const Argument&) { (self->*method)(); }});
  }
  template <class Self, class Base, class Parameter>
  void AddHandler(std::string_view name, Self* self, void (Base::*method)(Parameter));

  void ReadFields(const Value& values) const;
  /// The fields that hold a sound, or a list with one, once they are read.
  std::vector<std::string_view> SoundFields() const;
  /// Whether a field is an audio source, to play sounds on.
  bool HasAudioSource() const { return hasAudioSource_; }
  /// `original` holds the members of another instance of the same type.
  void CopyFields(const Members& original, const Copies& copies) const;
  const Handler* FindHandler(std::string_view name) const;

 private:
  struct Field {
    std::string_view name;
    bool required;
    void* data;
    void (*decode)(const Value&, void*);
    void (*copy)(const void* from, void* to, const Copies&);
    bool (*holdsSound)(const void*);
  };
  std::vector<Field> fields_;
  std::vector<Handler> handlers_;
  bool hasAudioSource_ = false;
};

template <class T>
concept Declares = requires(T& thing, Members& members) {
  thing.Declare(members);
};

template <Declares T>
Members MembersOf(T& thing) {
  Members members;
  thing.Declare(members);
  return members;
}

// --- Reading fields from a scene.

template <class T>
void Decode(const Value& value, Ref<T>& out) {
  const Ref<Object> object = value.GetLinker().Resolve(value.Text());
  if constexpr (std::is_same_v<T, Object>) {
    out = object;
  } else {
    out = object->Get<T>();
  }
}

/// `EnumNames(T)` returns the enumerators' names in order.
template <class T>
requires std::is_enum_v<T>
void Decode(const Value& value, T& out) {
  const auto names = EnumNames(T{});
  const auto found = std::find(names.begin(), names.end(), value.Text());
  if (found == names.end()) throw Error("\"{}\" is not one of the choices", value.Text());
  out = static_cast<T>(found - names.begin());
}

template <Declares T>
void Decode(const Value& value, T& out) {
  MembersOf(out).ReadFields(value);
}

template <class T>
void Decode(const Value& value, std::vector<T>& out) {
  out.clear();
  for (const Value& item : value.Items()) {
    T decoded{};
    item.Blame([&] { Decode(item, decoded); });
    out.push_back(std::move(decoded));
  }
}

template <class T>
void Decode(const Value& value, std::map<std::string, T>& out) {
  for (const auto& entry : value.Entries()) {
    entry.second.Blame([&] { Decode(entry.second, out[entry.first]); });
  }
}

// --- Pointing a cloned field's references into the clone.

template <class T>
void Relink(T& field, const Copies& copies) {
  if constexpr (Declares<T>) {
    const Members members = MembersOf(field);
    members.CopyFields(members, copies);
  }
}

template <class T>
void Relink(Ref<T>& field, const Copies& copies) {
  const auto copy = copies.find(field.Pointer());
  if (copy != copies.end()) field = static_cast<T*>(copy->second);
}

template <class T>
void Relink(std::vector<T>& field, const Copies& copies) {
  if constexpr (!std::is_arithmetic_v<T>) {
    for (T& item : field) Relink(item, copies);
  }
}

template <class T>
void Relink(std::map<std::string, T>& field, const Copies& copies) {
  for (auto& entry : field) Relink(entry.second, copies);
}

template <class T>
void Members::AddField(std::string_view name, T& field, bool required) {
  const auto decode = [](const Value& value, void* data) { Decode(value, *static_cast<T*>(data)); };
  const auto copy = [](const void* from, void* to, const Copies& copies) {
    Relink(*static_cast<T*>(to) = *static_cast<const T*>(from), copies);
  };
  bool (*holdsSound)(const void*) = [](const void*) { return false; };
  if constexpr (std::is_same_v<T, AudioClip>) {
    holdsSound = [](const void* data) { return *static_cast<const T*>(data) != nullptr; };
  } else if constexpr (std::is_same_v<T, std::vector<AudioClip>>) {
    holdsSound = [](const void* data) {
      return std::ranges::any_of(*static_cast<const T*>(data),
                                 [](const auto& c) { return c != nullptr; });
    };
  }
  hasAudioSource_ = hasAudioSource_ || std::is_same_v<T, Ref<AudioSource>>;
  fields_.push_back({name, required, &field, decode, copy, holdsSound});
}

template <class Self, class Base, class Parameter>
void Members::AddHandler(std::string_view name, Self* self, void (Base::*method)(Parameter)) {
  using T = std::remove_cvref_t<Parameter>;
  // A component is passed as its object, which is what a clone knows how to relink.
  constexpr bool kComponent = !std::is_same_v<T, Ref<Object>> && requires(T ref) { ref->object; };
  const auto decode = [](const Value& value) -> Argument {
    T argument{};
    Decode(value, argument);
    if constexpr (kComponent) {
      return argument->object;
    } else {
      return argument;
    }
  };
  const auto call = [=](const Argument& argument) {
    if constexpr (kComponent) {
      using Wanted = std::remove_reference_t<decltype(*T())>;
      (self->*method)(std::get<Ref<Object>>(argument)->Get<Wanted>());
    } else {
      (self->*method)(std::get<T>(argument));
    }
  };
  handlers_.push_back({name, decode, call});
}

}  // namespace engine

#define FIELDS(...) ENGINE_FOR_EACH(ENGINE_FIELD, __VA_ARGS__) static_assert(true)
#define OPTIONAL_FIELDS(...) ENGINE_FOR_EACH(ENGINE_OPTIONAL_FIELD, __VA_ARGS__) static_assert(true)
#define HANDLERS(...) ENGINE_FOR_EACH(ENGINE_HANDLER, __VA_ARGS__) static_assert(true)

#define ENGINE_FIELD(name) members.AddField(#name, name, true);
#define ENGINE_OPTIONAL_FIELD(name) members.AddField(#name, name, false);
#define ENGINE_HANDLER(name) \
  members.AddHandler(#name, this, &std::remove_pointer_t<decltype(this)>::name);

// Applies `macro` to each of up to 64 arguments.
#define ENGINE_FOR_EACH(macro, ...) ENGINE_SCAN(ENGINE_APPLY(macro, __VA_ARGS__))
#define ENGINE_APPLY(macro, first, ...) \
  macro(first) __VA_OPT__(ENGINE_APPLY_AGAIN ENGINE_PARENS(macro, __VA_ARGS__))
#define ENGINE_APPLY_AGAIN() ENGINE_APPLY
#define ENGINE_PARENS ()
#define ENGINE_SCAN(...) ENGINE_SCAN16(ENGINE_SCAN16(ENGINE_SCAN16(ENGINE_SCAN16(__VA_ARGS__))))
#define ENGINE_SCAN16(...) ENGINE_SCAN4(ENGINE_SCAN4(ENGINE_SCAN4(ENGINE_SCAN4(__VA_ARGS__))))
#define ENGINE_SCAN4(...) ENGINE_SCAN1(ENGINE_SCAN1(ENGINE_SCAN1(ENGINE_SCAN1(__VA_ARGS__))))
#define ENGINE_SCAN1(...) __VA_ARGS__
