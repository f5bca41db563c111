#pragma once
// SkeletonGraphic: a Skeleton on a canvas. Its object needs a RectTransform; the parts are
// Images (at their sprites' native size) under a RectTransform child "SkeletonParts", in the
// order of their `order`, and positions are scaled by `pixelsPerUnit` canvas units per world
// unit. The parts take raycasts, so a Button on the skeleton's object gets their clicks.
#include "engine/anim/Skeleton.h"

namespace engine {

class SkeletonGraphic : public Skeleton {
 public:
  float pixelsPerUnit = 100.0f;

 protected:
  Transform& CreatePartsRoot() override;
  GameObject& CreatePart(const SkeletonPart& part, Transform& parent) override;
  float positionScale() const override { return pixelsPerUnit; }
};

}  // namespace engine
