/*
 * Folds the groups on an object and its ancestors into one Effect, starting from alpha 1 with both
 * flags on, so an object with no groups above it is unaffected.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::EffectOn(const Transform& start) {
  Effect effect;
  for (const Transform* at = &start; at; at = at->parent()) {
    bool stop = false;
    for (CanvasGroup* group : at->gameObject().GetComponents<CanvasGroup>()) {
      if (!group->isActiveAndEnabled()) continue;
      effect.alpha *= group->alpha;
      effect.interactable = effect.interactable && group->interactable;
      effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
      // The stop is only noted here, so the other groups on the same object still count whatever
      // their component order. With alpha 0.5 here and 0.5 on the parent the result is 0.25, or
      // 0.5 when this group ignores its parents.
      stop = stop || group->ignoreParentGroups;
    }
    if (stop) break;
  }
  return effect;
}

namespace {
[[maybe_unused]] const auto canvasGroupType = RegisterType<CanvasGroup>("CanvasGroup")
                                                  .Base<Behaviour>()
                                                  .Field("alpha", &CanvasGroup::alpha)
                                                  .Field("interactable", &CanvasGroup::interactable)
                                                  .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
                                                  .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}  // namespace

}  // namespace engine
