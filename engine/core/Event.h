#pragma once
// Event<Args...>: a multicast callback list. Handlers added during a dispatch are not called by
// it; handlers removed during a dispatch are not called after their removal. A handler added
// with an owner Ref is dropped once that owner is destroyed.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class EventConnection {
 public:
  EventConnection() = default;
  explicit EventConnection(uint64_t id) : id_(id) {}
  uint64_t id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }

 private:
  uint64_t id_ = 0;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  EventConnection Add(Handler handler) { return AddEntry(std::move(handler), Ref<Object>()); }
  // The handler lives only as long as `owner`.
  EventConnection Add(Ref<Object> owner, Handler handler) {
    return AddEntry(std::move(handler), owner, true);
  }

  void Remove(EventConnection connection) {
    for (auto& entry : entries_) {
      if (entry.id == connection.id()) entry.removed = true;
    }
    Compact();
  }

  void RemoveAll() {
    for (auto& entry : entries_) entry.removed = true;
    Compact();
  }

  void Invoke(Args... args) {
    ++dispatchDepth_;
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
      if (entries_[i].removed) continue;
      if (entries_[i].owned && !entries_[i].owner) {
        entries_[i].removed = true;
        continue;
      }
      // Copy: the handler may add entries, which can reallocate the list.
      Handler handler = entries_[i].handler;
      handler(args...);
    }
    --dispatchDepth_;
    Compact();
  }

  size_t Count() const {
    size_t live = 0;
    for (const auto& entry : entries_) {
      if (!entry.removed && (!entry.owned || entry.owner)) ++live;
    }
    return live;
  }
  bool Empty() const { return Count() == 0; }

 private:
  struct Entry {
    uint64_t id;
    Handler handler;
    Ref<Object> owner;
    bool owned = false;
    bool removed = false;
  };

  EventConnection AddEntry(Handler handler, Ref<Object> owner, bool owned = false) {
    const uint64_t id = nextId_++;
    entries_.push_back(Entry{id, std::move(handler), owner, owned, false});
    return EventConnection(id);
  }

  void Compact() {
    if (dispatchDepth_ > 0) return;
    std::erase_if(entries_, [](const Entry& entry) { return entry.removed; });
  }

  std::vector<Entry> entries_;
  uint64_t nextId_ = 1;
  int dispatchDepth_ = 0;
};

}  // namespace engine
