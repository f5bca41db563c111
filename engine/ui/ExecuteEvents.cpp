/*
 * Holds the one test HandlersOn and CanHandleEvent share, so both always agree on which components
 * count.
 */
#include "engine/ui/ExecuteEvents.h"

namespace engine::ExecuteEvents::detail {

bool ReceivesEvents(const Component& component) {
  if (const auto* behaviour = dynamic_cast<const Behaviour*>(&component)) return behaviour->isActiveAndEnabled();
  return component.gameObject().activeInHierarchy();
}

}  // namespace engine::ExecuteEvents::detail
