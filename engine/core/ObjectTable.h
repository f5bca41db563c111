#pragma once
// The table of live Objects of one Runtime: a slot pool, so that a handle to a destroyed object
// reads as empty instead of dangling. Ref<T> resolves
// through the current table (the running World's).
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SlotPool.h"

namespace engine {

class ObjectTable {
 public:
  ObjectTable();
  ~ObjectTable();

  // Takes ownership and gives the object its handle.
  template <class T>
  T* Adopt(std::unique_ptr<T> object) {
    T* raw = object.get();
    Insert(std::unique_ptr<Object>(std::move(object)));
    return raw;
  }

  // The table Ref<T> resolves through; null when none is current.
  static ObjectTable* Current();
  // Makes `table` current and returns the one that was.
  static ObjectTable* MakeCurrent(ObjectTable* table);

  Object* Resolve(ObjectHandle handle) const;
  void MarkDestroyPending(Object& object) { object.destroyPending_ = true; }
  // Deletes the object now; its handle reads empty from here on.
  void Erase(Object& object);
  size_t LiveCount() const { return pool_.size(); }

 private:
  void Insert(std::unique_ptr<Object> object);

  SlotPool<std::unique_ptr<Object>> pool_;
};

}  // namespace engine
