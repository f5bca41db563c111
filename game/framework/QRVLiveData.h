#pragma once
// QRVLiveData<T>: an observable value. It loads itself once through an optional load function
// (on the first read), saves itself through an optional save function on every Set, and calls
// the bound callbacks when notified. Both functions receive the live value itself, so one pair
// serves any number of values that differ only in `name` (their storage key).
//
// Changing the bindings from inside a callback is allowed: a callback bound during a
// notification is not called by that notification (it was already called once by Binding),
// and one unbound during it is not called after its removal. A callback that sets the value
// with notification causes a nested notification of every callback before the outer one goes
// on; each callback receives the value held at the moment of its call.
//
// Lifetime: the value holds its callbacks (and what they capture) until they are unbound; a
// component that binds to a value that outlives it unbinds in its destroy hook. Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace game {

// Names one bound callback; UnBinding takes it. An empty handle names nothing.
struct QRVBindingHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(QRVBindingHandle, QRVBindingHandle) = default;
};

template <class T>
class QRVLiveData {
 public:
  using Callback = std::function<void(const T&)>;
  using SaveFunction = std::function<void(QRVLiveData&)>;
  using GetFunction = std::function<T(QRVLiveData&)>;

  // The owner's load and save functions use it as the storage key.
  std::string name;

  explicit QRVLiveData(std::string valueName, SaveFunction saveFunction = {}, GetFunction getFunction = {})
      : name(std::move(valueName)), save_(std::move(saveFunction)), load_(std::move(getFunction)) {}
  QRVLiveData(const QRVLiveData&) = delete;
  QRVLiveData& operator=(const QRVLiveData&) = delete;

  // Stores `value` and saves it; no callback is called.
  void Set(T value) {
    value_ = std::move(value);
    if (save_) save_(*this);
  }
  // Stores and saves `value`, then notifies when `notify` is true.
  void Set(T value, bool notify) {
    Set(std::move(value));
    if (notify) Notify();
  }

  // The value; the first read runs the load function (once in the value's life) and keeps its
  // result, also over a value that was Set before. Without a load function: T's default until set.
  T Get() {
    if (load_) {
      GetFunction load = std::exchange(load_, {});
      value_ = load(*this);
    }
    return value_;
  }

  // Reads the value (loading it if never read), then calls every bound callback in binding order.
  void Notify() {
    Get();
    ++notifyDepth_;
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
      if (entries_[i].removed) continue;
      Callback callback = entries_[i].callback;  // a callback may bind, which can move the list
      callback(value_);
    }
    --notifyDepth_;
    Compact();
  }

  // Appends `callback`, calls it at once with the current value, and returns its handle.
  // An empty callback is logged and not bound.
  QRVBindingHandle Binding(Callback callback) {
    if (!callback) {
      engine::LogError("QRVLiveData '" + name + "': Binding needs a callback; nothing is bound");
      return {};
    }
    const QRVBindingHandle handle{nextId_++};
    entries_.push_back(Entry{handle, callback, false});
    callback(Get());
    return handle;
  }

  // Removes the callback that Binding returned `handle` for; an unknown handle changes nothing.
  void UnBinding(QRVBindingHandle handle) {
    for (Entry& entry : entries_) {
      if (entry.handle == handle) entry.removed = true;
    }
    Compact();
  }

  size_t bindingCount() const {
    size_t live = 0;
    for (const Entry& entry : entries_) live += entry.removed ? 0 : 1;
    return live;
  }

 private:
  struct Entry {
    QRVBindingHandle handle;
    Callback callback;
    bool removed;
  };

  void Compact() {
    if (notifyDepth_ == 0) std::erase_if(entries_, [](const Entry& entry) { return entry.removed; });
  }

  T value_{};
  SaveFunction save_;
  GetFunction load_;
  std::vector<Entry> entries_;
  uint64_t nextId_ = 1;
  int notifyDepth_ = 0;
};

}  // namespace game
