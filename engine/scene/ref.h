#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace engine {

/// Something a `Ref` can point at.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { Expire(); }

  bool Alive() const { return *slot_ != nullptr; }

 protected:
  /// Empties every `Ref` to this, ahead of the memory being freed.
  void Expire() { *slot_ = nullptr; }

 private:
  template <class>
  friend class Ref;
  std::shared_ptr<Tracked*> slot_ = std::make_shared<Tracked*>(this);
};

[[noreturn]] void ThrowDeadReference();

/// A handle that knows when its object or component is gone: it then tests false, and using it
/// throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : slot_(target ? static_cast<const Tracked*>(target)->slot_ : nullptr) {}
  template <std::derived_from<T> Derived>
  Ref(const Ref<Derived>& other) : Ref(other.Pointer()) {}

  T* Pointer() const { return slot_ ? static_cast<T*>(*slot_) : nullptr; }
  explicit operator bool() const { return slot_ && *slot_; }
  T* operator->() const {
    if (!*this) ThrowDeadReference();
    return Pointer();
  }
  T& operator*() const { return *operator->(); }
  friend bool operator==(const Ref& a, const Ref& b) { return a.Pointer() == b.Pointer(); }

 private:
  std::shared_ptr<Tracked*> slot_;
};

}  // namespace engine
