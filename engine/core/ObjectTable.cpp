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

ObjectTable::ObjectTable() = default;

// Objects may look each other up while they are torn down: the pool frees its slots one by one.
ObjectTable::~ObjectTable() { pool_.Clear(); }

void ObjectTable::Insert(std::unique_ptr<Object> object) {
  Object& inserted = *object;
  inserted.handle_ = pool_.Insert(std::move(object));
}

Object* ObjectTable::Resolve(ObjectHandle handle) const {
  const std::unique_ptr<Object>* slot = pool_.Find(handle);
  return slot ? slot->get() : nullptr;
}

void ObjectTable::Erase(Object& object) {
  if (const std::unique_ptr<Object>* slot = pool_.Find(object.handle_); !slot || slot->get() != &object) return;
  pool_.Take(object.handle_).reset();  // the handle reads empty before the object goes
}

}  // namespace engine
