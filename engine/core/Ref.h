#pragma once
// Ref<T>: the one way to keep an Object past the current call. A generational handle: it reads
// empty once its target is destroyed (at the end of the frame of Destroy, or at once for
// DestroyImmediate), so stale references never dangle. Raw pointers live within one call only.
#include <cassert>
#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// Looks a handle up in the current object table; null when gone or when no table is current.
Object* ResolveHandle(ObjectHandle handle);

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : handle_(object ? object->handle() : ObjectHandle{}) {}
  template <class U>
    requires std::is_base_of_v<T, U>
  Ref(const Ref<U>& other) : handle_(other.handle()) {}

  T* Get() const {
    static_assert(std::is_base_of_v<Object, T>, "Ref<T> needs an Object type");
    if (handle_.generation == 0) return nullptr;
    return static_cast<T*>(ResolveHandle(handle_));
  }
  T* operator->() const {
    T* object = Get();
    assert(object && "dereferencing an empty Ref: check it first");
    return object;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }

  // Refs compare by identity; an expired Ref equals nullptr.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

  // The target as a U when it is one (dynamic check), else empty.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

  ObjectHandle handle() const { return handle_; }
  void Reset() { handle_ = {}; }

 private:
  ObjectHandle handle_;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  size_t operator()(const engine::Ref<T>& ref) const noexcept {
    return std::hash<uint64_t>()((uint64_t(ref.handle().index) << 32) | ref.handle().generation);
  }
};
