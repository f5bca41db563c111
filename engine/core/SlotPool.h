#pragma once
// SlotPool<T>: values in slots with generations, named by a SlotId (an index and a generation).
// Freeing a slot moves its generation on, so the id of a freed value finds nothing instead of
// whatever reuses the slot later (the idea of Box2D's ids). Slot 0 stays empty, and generation 0
// is never given out: a zero id names nothing.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

struct SlotId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 never names a live value
  friend bool operator==(SlotId, SlotId) = default;
};

template <class T>
class SlotPool {
 public:
  SlotPool() : slots_(1) {}

  SlotId Insert(T value) {
    uint32_t index;
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
    } else {
      index = static_cast<uint32_t>(slots_.size());
      slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.value = std::move(value);
    ++size_;
    return SlotId{index, slot.generation};
  }

  // The live value of `id`; null for a zero id or one whose value was taken.
  T* Find(SlotId id) { return Live(id) ? &*slots_[id.index].value : nullptr; }
  const T* Find(SlotId id) const { return Live(id) ? &*slots_[id.index].value : nullptr; }

  // Frees the slot of `id` and hands its value out (nullopt for an id that names nothing). The
  // id reads empty from here on, also while the caller destroys the value.
  std::optional<T> Take(SlotId id) {
    if (!Live(id)) return std::nullopt;
    std::optional<T> value = Free(id.index);
    free_.push_back(id.index);
    return value;
  }

  // Frees every slot, one at a time: a lookup while a value is destroyed finds either a live
  // value or nothing.
  void Clear() {
    for (uint32_t index = 0; index < slots_.size(); ++index) {
      if (slots_[index].value) Free(index).reset();
    }
  }

  size_t size() const { return size_; }

 private:
  struct Slot {
    std::optional<T> value;
    uint32_t generation = 1;
  };

  bool Live(SlotId id) const {
    return id.generation != 0 && id.index < slots_.size() && slots_[id.index].generation == id.generation &&
           slots_[id.index].value.has_value();
  }
  std::optional<T> Free(uint32_t index) {
    Slot& slot = slots_[index];
    std::optional<T> value = std::move(slot.value);
    slot.value.reset();
    if (++slot.generation == 0) slot.generation = 1;
    --size_;
    return value;
  }

  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
  size_t size_ = 0;
};

}  // namespace engine
