#pragma once
// DistanceJoint2D: keeps the two anchors `distance` apart, as a rigid rod, or with
// maxDistanceOnly as a rope that may go slack. With autoConfigureDistance (the default) the
// distance is the anchors' distance when the joint is made; turn it off to set it yourself. The
// distance may change every frame (it takes effect at the next step). Distances below 0.005
// units count as 0.005.
#include "engine/physics/Joint2D.h"

namespace engine {

class DistanceJoint2D : public Joint2D {
 public:
  DistanceJoint2D() : Joint2D(false) {}

  float distance() const { return distance_; }
  void SetDistance(float distance);
  bool autoConfigureDistance() const { return autoConfigureDistance_; }
  void SetAutoConfigureDistance(bool automatic);
  bool maxDistanceOnly() const { return maxDistanceOnly_; }
  void SetMaxDistanceOnly(bool ropeOnly);

  void Create(JointRecord2D& record) override;
  void Apply(JointRecord2D& record) override;

 private:
  float distance_ = 1.0f;
  bool autoConfigureDistance_ = true;
  bool maxDistanceOnly_ = false;
};

}  // namespace engine
