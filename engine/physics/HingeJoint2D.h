#pragma once
// HingeJoint2D: pins the anchor of its body to the connected anchor; the bodies turn freely
// about that point.
#include "engine/physics/Joint2D.h"

namespace engine {

class HingeJoint2D : public Joint2D {
 public:
  HingeJoint2D() : Joint2D(true) {}

  void Create(JointRecord2D& record) override;
};

}  // namespace engine
