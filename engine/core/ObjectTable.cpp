#include "engine/core/ObjectTable.h"

#include <utility>

namespace engine {

namespace {
ObjectTable* currentTable = nullptr;
}  // namespace

ObjectTable* ObjectTable::Current() { return currentTable; }
ObjectTable* ObjectTable::MakeCurrent(ObjectTable* table) { return std::exchange(currentTable, table); }

Object* ResolveHandle(ObjectHandle handle) {
  return currentTable ? currentTable->Resolve(handle) : nullptr;
}

ObjectTable::ObjectTable() { slots_.emplace_back(); }  // slot 0 stays empty: index 0 means none

ObjectTable::~ObjectTable() {
  // Objects may look each other up while they are torn down; clear slots one by one so that a
  // lookup during destruction finds either a live object or nothing.
  for (auto& slot : slots_) {
    auto object = std::move(slot.object);
    ++slot.generation;
    object.reset();
  }
}

void ObjectTable::Insert(std::unique_ptr<Object> object) {
  uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  object->handle_ = ObjectHandle{index, slot.generation};
  slot.object = std::move(object);
  ++liveCount_;
}

Object* ObjectTable::Resolve(ObjectHandle handle) const {
  if (handle.index == 0 || handle.index >= slots_.size()) return nullptr;
  const Slot& slot = slots_[handle.index];
  if (slot.generation != handle.generation) return nullptr;
  return slot.object.get();
}

void ObjectTable::Erase(Object& object) {
  const ObjectHandle handle = object.handle_;
  Slot& slot = slots_[handle.index];
  if (slot.object.get() != &object) return;
  auto doomed = std::move(slot.object);
  ++slot.generation;
  freeSlots_.push_back(handle.index);
  --liveCount_;
  doomed.reset();
}

}  // namespace engine
