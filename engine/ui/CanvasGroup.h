#pragma once
// CanvasGroup: settings for an object and everything below it. alpha multiplies the drawn
// alpha of every graphic in the group; with interactable off no selectable in the group takes
// input; with blocksRaycasts off no graphic in the group is hit by raycasts (the pointer goes
// through to what lies behind). Nested groups combine (alphas multiply, either flag off wins)
// up to a group with ignoreParentGroups, which stops the groups above it from counting.
// A disabled group, or one on an inactive object, has no effect.
#include "engine/scene/Behaviour.h"

namespace engine {

class Transform;

class CanvasGroup : public Behaviour {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The combined settings of the groups on `start` and above it.
  struct Effect {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static Effect EffectOn(const Transform& start);
};

}  // namespace engine
