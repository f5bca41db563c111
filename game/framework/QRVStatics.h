#pragma once
// QRVStatics: the per-run home of what the toolkit's classes keep in static fields (the window
// list, the loaded language table, the wall clock). It is a module of the Runtime, so every run,
// and so every test, starts with fresh values; each value is made on first use and destroyed
// with its run. Managers' `Instance`s live in the engine's InstanceRegistry instead.
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/runtime/Module.h"
#include "engine/runtime/Runtime.h"

namespace game {

class QRVStatics final : public engine::Module {
 public:
  // The current run's value of T (default-constructed the first time).
  template <class T>
  static T& Of() {
    QRVStatics* statics = engine::Runtime::Current().FindModule<QRVStatics>();
    std::shared_ptr<void>& slot = statics->slots_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> slots_;
};

}  // namespace game
