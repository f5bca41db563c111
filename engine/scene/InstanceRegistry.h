#pragma once
// InstanceRegistry: the one registered instance of each single-instance class (what a manager's
// static `Instance` reads). The current World keeps it, not a static: a Ref held in a static
// would outlive its run and could name an unrelated object of the next one. An instance whose
// object was destroyed reads as absent. Classes register through ClaimInstance
// (engine/scene/InstanceClaim.h), which settles what a second copy does.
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
    Set(typeid(T), instance);
  }
  void Set(std::type_index type, Object* instance) { slots_[type] = Ref<Object>(instance); }

 private:
  std::unordered_map<std::type_index, Ref<Object>> slots_;
};

// The current World's registry.
InstanceRegistry& Instances();

}  // namespace engine
