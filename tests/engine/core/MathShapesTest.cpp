/*
 * Pins the border rules of Rect and Bounds, and how they derive corners, grow and clamp. The two
 * treat borders differently: a point on a Rect's max edge is outside and touching rects do not
 * overlap, while a Bounds counts its faces as inside and as touching. Rect is built from its min
 * corner and size, Bounds from its centre and full size.
 */
#include <gtest/gtest.h>

#include "engine/core/Bounds.h"
#include "engine/core/Rect.h"
#include "tests/engine/core/MathTestSupport.h"

namespace engine {
namespace {

using math_test::Near;

TEST(MathRect, ContainsIncludesMinEdgesAndExcludesMaxEdges) {
  // Covers x from 10 to 40 and y from 20 to 60.
  const Rect rect(10, 20, 30, 40);
  struct Case {
    Vector2 point;
    bool inside;
  };
  const Case cases[] = {
      {{10, 20}, true},  {{25, 40}, true},   {{39.99f, 59.99f}, true}, {{40, 30}, false},
      {{20, 60}, false}, {{9.99f, 30}, false}, {{20, 19.99f}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rect.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y;
  }
  // A negative width is not flipped into the span -5 to 0, so x = -1 stays outside.
  EXPECT_FALSE(Rect(0, 0, -5, 5).Contains(Vector2(-1, 1)));
}

TEST(MathRect, OverlapsNeedsSharedInterior) {
  const Rect rect(0, 0, 10, 10);
  EXPECT_TRUE(rect.Overlaps(Rect(5, 5, 10, 10)));
  EXPECT_TRUE(rect.Overlaps(Rect(2, 2, 1, 1)));
  EXPECT_FALSE(rect.Overlaps(Rect(10, 0, 5, 5)));  // touching edge
  EXPECT_FALSE(rect.Overlaps(Rect(0, -3, 10, 3)));
}

TEST(MathRect, CornersAndCentre) {
  const Rect rect = Rect::MinMaxRect(-2, 1, 4, 5);
  // Width is 4 - (-2) = 6 and height 5 - 1 = 4, which puts the centre at (-2 + 3, 1 + 2).
  EXPECT_EQ(rect, Rect(-2, 1, 6, 4));
  EXPECT_TRUE(rect.center() == Vector2(1, 3));
  EXPECT_TRUE(rect.max() == Vector2(4, 5));
  EXPECT_EQ(rect.xMax(), 4.0f);
  EXPECT_TRUE(Rect(Vector2(1, 2), Vector2(3, 4)).size() == Vector2(3, 4));
}

TEST(MathBounds, ContainsAndIntersectsIncludeFaces) {
  // Half the size is (1, 2, 3), so y runs from 1 - 2 = -1 to 1 + 2 = 3.
  const Bounds box(Vector3(1, 1, 1), Vector3(2, 4, 6));
  EXPECT_TRUE(Near(box.min(), Vector3(0, -1, -2), 0.0f));
  EXPECT_TRUE(Near(box.max(), Vector3(2, 3, 4), 0.0f));
  EXPECT_TRUE(box.Contains(Vector3(2, 3, 4)));
  EXPECT_TRUE(box.Contains(Vector3(1, 0, 0)));
  EXPECT_FALSE(box.Contains(Vector3(2.01f, 0, 0)));
  EXPECT_TRUE(box.Intersects(Bounds(Vector3(3, 1, 1), Vector3(2, 2, 2))));  // touching face
  // Starts at x = 3.1 - 1 = 2.1, just past the max of 2.
  EXPECT_FALSE(box.Intersects(Bounds(Vector3(3.1f, 1, 1), Vector3(2, 2, 2))));
}

TEST(MathBounds, EncapsulateGrowsAndClosestPointClamps) {
  Bounds box(Vector3::zero(), Vector3(2, 2, 2));
  box.Encapsulate(Vector3(3, 0, 0));
  EXPECT_TRUE(Near(box.min(), Vector3(-1, -1, -1), 1e-6f));
  EXPECT_TRUE(Near(box.max(), Vector3(3, 1, 1), 1e-6f));
  box.Encapsulate(Vector3(0, 0, 0));  // already inside
  EXPECT_TRUE(Near(box.size(), Vector3(4, 2, 2), 1e-6f));
  // This box reaches from 4.5 to 5.5 in y and lies within the other two spans, so only the top
  // moves.
  box.Encapsulate(Bounds(Vector3(0, 5, 0), Vector3(1, 1, 1)));
  EXPECT_TRUE(Near(box.max(), Vector3(3, 5.5f, 1), 1e-6f));
  // Each axis is clamped by itself: 10 to 3, -10 to -1, and 0.5 is kept.
  EXPECT_TRUE(Near(box.ClosestPoint(Vector3(10, -10, 0.5f)), Vector3(3, -1, 0.5f), 1e-6f));
  EXPECT_TRUE(Near(box.ClosestPoint(Vector3(0.5f, 0.5f, 0.5f)), Vector3(0.5f, 0.5f, 0.5f), 0.0f));
}

}  // namespace
}  // namespace engine
