#pragma once
// Writes a sampled property value onto an object (the other half of PropertyCurve). Positions
// are multiplied by `positionScale`, so a skeleton drawn on a canvas (100 canvas units per world
// unit) plays the same data as one in the world. A colour, visibility or sprite key on an object
// without a matching component changes nothing.
#include <vector>

#include "engine/anim/PropertyCurve.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

// A curve of a clip and the object it drives, found when the clip starts playing.
struct CurveBinding {
  const PropertyCurve* curve = nullptr;  // owned by the clip, which the player keeps
  Ref<GameObject> target;
};

void WriteProperty(GameObject& target, const PropertyCurve& curve, const PropertyKey& value,
                   float positionScale = 1.0f);
// Writes every bound curve's value at `clipTime` (seconds); destroyed targets are skipped.
void WriteBindings(const std::vector<CurveBinding>& bindings, float clipTime, float positionScale = 1.0f);

}  // namespace engine
