/*
 * Builds a smooth curve through points and finds positions on it by distance travelled. The
 * constructor samples the curve through Evaluate and stores the running length at each sample;
 * PointAt searches that table and calls Evaluate again with the parameter it finds. Points and
 * lengths are not changed after construction.
 */
#include "engine/tween/PathCurve.h"

#include <algorithm>

namespace engine {

// Compares with the last point kept, so a run of points within 0.000001 units of it collapses into
// one. Resolution is raised to 1 because it is a divisor later.
PathCurve::PathCurve(std::vector<Vector3> points, int resolution) : resolution_(std::max(resolution, 1)) {
  for (const Vector3& point : points) {
    if (points_.empty() || (point - points_.back()).sqrMagnitude() > 1e-12f) points_.push_back(point);
  }
  const int segments = static_cast<int>(points_.size()) - 1;
  // With no point or a single one the length table stays empty and length() is 0, which PointAt
  // handles up front.
  if (segments < 1) return;
  lengths_.reserve(size_t(segments) * resolution_ + 1);
  lengths_.push_back(0.0f);
  Vector3 previous = points_.front();
  for (int segment = 0; segment < segments; ++segment) {
    for (int step = 1; step <= resolution_; ++step) {
      // Lengths are sums of straight chords, so a higher resolution measures bends more closely.
      // Step 0 is left out because it equals the end of the segment before: 3 points at resolution
      // 10 give 21 entries.
      const Vector3 point = Evaluate(segment, float(step) / float(resolution_));
      lengths_.push_back(lengths_.back() + (point - previous).magnitude());
      previous = point;
    }
  }
}

// Needs segment + 1 to be a valid point index. t = 0 gives p1 and t = 1 gives p2; p0 and p3 only
// shape the bend.
Vector3 PathCurve::Evaluate(int segment, float t) const {
  const int last = static_cast<int>(points_.size()) - 1;
  const Vector3& p1 = points_[segment];
  const Vector3& p2 = points_[segment + 1];
  const Vector3 p0 = segment > 0 ? points_[segment - 1] : p1 * 2.0f - p2;
  const Vector3 p3 = segment + 2 <= last ? points_[segment + 2] : p2 * 2.0f - p1;
  const float t2 = t * t;
  const float t3 = t2 * t;
  return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) * 0.5f;
}

Vector3 PathCurve::PointAt(float progress) const {
  if (points_.empty()) return Vector3::zero();
  if (lengths_.size() < 2 || length() <= 0.0f) return points_.front();
  progress = std::clamp(progress, 0.0f, 1.0f);
  if (progress >= 1.0f) return points_.back();
  const float wanted = progress * length();
  // The first sample at or beyond the wanted length, then the parameter between it and the one before.
  const auto after = std::lower_bound(lengths_.begin() + 1, lengths_.end(), wanted);
  // The search skips entry 0, so sample is at least 1 and sample - 1 is a valid index.
  const size_t sample = static_cast<size_t>(after - lengths_.begin());
  const float below = lengths_[sample - 1];
  const float span = lengths_[sample] - below;
  const float within = span > 0.0f ? (wanted - below) / span : 0.0f;
  // Turns the table position back into curve terms: at resolution 10, sample 14 with within = 0.5
  // gives index 13, segment 1 and t = 0.35.
  const size_t index = sample - 1;
  const int segment = static_cast<int>(index / resolution_);
  const float t = (float(index % resolution_) + within) / float(resolution_);
  return Evaluate(segment, t);
}

}  // namespace engine
