/*
 * Settles which component is the registered instance of a type when a second one claims the place.
 * A newcomer that loses returns before the registry is touched, so the earlier entry stays.
 */
#include "engine/scene/InstanceClaim.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"

namespace engine {

namespace {
// The newcomer removes itself (its object or its component); the earlier one stays.
void RemoveSecondCopy(Component& self, const Component& earlier, const InstanceRule& rule) {
  if (!rule.warnAs.empty()) {
    const std::string kind(rule.warnAs);
    LogWarning(self.name() + ": a second " + kind + " in the scene; it removes itself and '" + earlier.name() +
               "' stays the " + kind);
  }
  if (rule.secondCopy == SecondCopy::RemovesItsObject) {
    Destroy(&self.gameObject());
  } else {
    Destroy(&self);
  }
}
}  // namespace

bool ClaimInstanceOf(std::type_index type, Component& self, Component* earlier, const InstanceRule& rule) {
  // Claiming again with the registered component is no conflict; it is simply registered once
  // more.
  if (earlier && earlier != &self) {
    switch (rule.secondCopy) {
      case SecondCopy::StaysAside:
        return false;
      case SecondCopy::RemovesItsObject:
      case SecondCopy::RemovesItsComponent:
        RemoveSecondCopy(self, *earlier, rule);
        return false;
      case SecondCopy::TakesOver:
        // The earlier component goes through Destroy first, then the slot is overwritten below.
        Destroy(earlier);
        break;
      case SecondCopy::Replaces:
        break;
    }
  }
  Instances().Set(type, &self);
  // This moves the whole object, so its other components cross scenes as well.
  if (rule.lifetime == InstanceLifetime::AcrossScenes) DontDestroyOnLoad(self.gameObject());
  return true;
}

}  // namespace engine
