#pragma once
// PolygonCollider2D: one closed outline of points in local space (shifted by the offset), in
// either winding, convex or not (a concave outline is split into triangles). Fewer than three
// points, or an outline without area, collides with nothing. Default: the unit square.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
 public:
  const std::vector<Vector2>& points() const { return points_; }
  void SetPoints(std::vector<Vector2> points);

  void BuildShape(const ShapeFrame2D& frame, ColliderShape2D& shape) const override;

 private:
  std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
