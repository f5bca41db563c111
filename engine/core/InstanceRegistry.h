#pragma once
// InstanceRegistry: the one registered instance of each of the game's manager classes (what
// their static `Instance` reads). It is kept per Runtime, not in statics: a Ref held in a static
// would outlive its Runtime and could name an unrelated object of the next one. An instance
// whose object was destroyed reads as absent.
#include <typeindex>
#include <unordered_map>

#include "engine/core/Ref.h"

namespace engine {

class InstanceRegistry {
 public:
  // The registered T, or null when none was registered or it is gone.
  template <class T>
  T* Get() const {
    auto it = slots_.find(typeid(T));
    return it == slots_.end() ? nullptr : dynamic_cast<T*>(it->second.Get());
  }
  template <class T>
  void Set(T* instance) {
    slots_[typeid(T)] = Ref<Object>(instance);
  }

 private:
  std::unordered_map<std::type_index, Ref<Object>> slots_;
};

}  // namespace engine
