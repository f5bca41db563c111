#pragma once
// Object: the base of everything a Ref can point at (game objects and components).
// Every Object lives in the ObjectTable of the Runtime that created it; the table is its only
// owner. Code keeps Objects past one call only through Ref<T>.
#include <string>

#include "engine/core/SlotPool.h"

namespace engine {

// An object's place in its ObjectTable; a zero handle names no object.
using ObjectHandle = SlotId;

class Object {
 public:
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectHandle handle() const { return handle_; }
  // True from Destroy() until the object is removed at the end of the frame.
  bool IsDestroyPending() const { return destroyPending_; }

 protected:
  Object() = default;

 private:
  friend class ObjectTable;
  ObjectHandle handle_;
  bool destroyPending_ = false;
};

}  // namespace engine
