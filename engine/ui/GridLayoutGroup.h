#pragma once
// GridLayoutGroup: places the active RectTransform children of its object in a grid of
// cellSize cells with `spacing` between them, inside `padding`. Cells fill along startAxis
// from startCorner; the grid as a whole sits in the rectangle by childAlignment. The number of
// columns (or rows) is `constraintCount` when constrained, else as many as fit. Children get
// their anchors, size and anchored position set; the grid's own size is left alone.
// The event system lays grids out every frame (before the pointer events and after
// LateUpdate); ApplyLayout does it at once.
#include "engine/scene/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
};

enum class GridCorner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
enum class GridAxis { Horizontal = 0, Vertical = 1 };
enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

class GridLayoutGroup : public Behaviour {
 public:
  RectOffset padding;
  Vector2 cellSize{100.0f, 100.0f};
  Vector2 spacing{0.0f, 0.0f};
  GridCorner startCorner = GridCorner::UpperLeft;
  GridAxis startAxis = GridAxis::Horizontal;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;

  void ApplyLayout();

 private:
  float StartOffset(int axis, float requiredSpace, const Vector2& available) const;
};

}  // namespace engine
