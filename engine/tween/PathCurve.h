#pragma once
// PathCurve: a Catmull-Rom curve through a list of points, walked by arc length so that equal
// steps of progress cover equal distances. The curve passes through every point; the ends get
// mirrored control points, so it leaves the first point and enters the last one heading along
// their neighbours. Repeated neighbouring points are dropped.
#include <vector>

#include "engine/core/Vector3.h"

namespace engine {

class PathCurve {
 public:
  // `resolution` samples per segment measure the arc length (at least 1).
  PathCurve(std::vector<Vector3> points, int resolution);

  // The point at `progress` of the length (clamped to [0, 1]).
  Vector3 PointAt(float progress) const;
  float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
  const std::vector<Vector3>& points() const { return points_; }

 private:
  Vector3 Evaluate(int segment, float t) const;

  std::vector<Vector3> points_;
  int resolution_;
  std::vector<float> lengths_;  // arc length at each sample, sample 0 at 0
};

}  // namespace engine
