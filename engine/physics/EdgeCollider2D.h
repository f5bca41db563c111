#pragma once
// EdgeCollider2D: an open line through `points` in local space (shifted by the offset), default
// (-0.5, 0) to (0.5, 0). It has no inside: it stops bodies from either side and is cut by casts.
// The points may change every frame; each change reaches the world before the next step or
// query. Segments shorter than 0.005 units are skipped.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
 public:
  const std::vector<Vector2>& points() const { return points_; }
  void SetPoints(std::vector<Vector2> points);

  void BuildShape(const ShapeFrame2D& frame, ColliderShape2D& shape) const override;

 private:
  std::vector<Vector2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace engine
