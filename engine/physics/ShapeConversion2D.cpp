/*
 * Cleans every polygon outline, winds it counter-clockwise, then hands it to Box2D whole if it is
 * convex and small enough, or as triangles otherwise. Circles and segments skip that path and meet
 * just a size or finiteness check. The Box2D shapes are locals that live for one call of `add`, so
 * the callback must copy what it keeps, as b2Body::CreateFixture does.
 */
#include "engine/physics/ShapeConversion2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace engine {

namespace {
// Below these Box2D merges points or cannot find a centroid.
constexpr float kMinLength = 2.0f * b2_linearSlop;
constexpr float kMinArea = kMinLength * kMinLength * 0.5f;

// Twice the signed area of triangle o, a, b: positive when the path turns left at a. (0,0), (1,0),
// (0,1) gives 1.
float Cross(const Vector2& o, const Vector2& a, const Vector2& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum, positive for counter-clockwise outlines. The unit square from (0,0) adds 0 + 1 + 1
// + 0 and returns 1.
float SignedArea(const std::vector<Vector2>& outline) {
  float twice = 0.0f;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vector2& a = outline[i];
    const Vector2& b = outline[(i + 1) % outline.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice * 0.5f;
}

// Drops repeated and in-line points, so every corner left turns the outline.
std::vector<Vector2> Simplified(const std::vector<Vector2>& outline) {
  std::vector<Vector2> points;
  for (const Vector2& point : outline) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return {};
    // Measures from the last kept point, not the last input point, so a run of tiny steps still
    // leaves a corner once it has moved far enough.
    if (points.empty() || Vector2::Distance(points.back(), point) >= kMinLength) points.push_back(point);
  }
  while (points.size() > 1 && Vector2::Distance(points.front(), points.back()) < kMinLength) points.pop_back();
  bool removed = true;
  while (removed && points.size() >= 3) {
    removed = false;
    for (size_t i = 0; i < points.size(); ++i) {
      const Vector2& previous = points[(i + points.size() - 1) % points.size()];
      const Vector2& next = points[(i + 1) % points.size()];
      const float length = Vector2::Distance(previous, next);
      // Cross divided by length is the corner's distance from the line between its neighbours, so
      // this drops corners within 1% of kMinLength. A spike whose neighbours coincide gives 0 <= 0
      // and goes too.
      if (std::abs(Cross(previous, points[i], next)) <= kMinLength * 0.01f * length) {
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
        removed = true;
        // The erase invalidates the references and changes the neighbours, so the scan starts
        // again.
        break;
      }
    }
  }
  return points.size() >= 3 ? points : std::vector<Vector2>();
}

bool IsConvex(const std::vector<Vector2>& ccw) {
  for (size_t i = 0; i < ccw.size(); ++i) {
    if (Cross(ccw[i], ccw[(i + 1) % ccw.size()], ccw[(i + 2) % ccw.size()]) <= 0.0f) return false;
  }
  return true;
}

// Needs a, b, c counter-clockwise. Points on an edge count as inside, so a vertex lying on the cut
// blocks the ear.
bool InsideTriangle(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
  return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Ear clipping of a simple counter-clockwise outline.
std::vector<std::array<Vector2, 3>> Triangulate(std::vector<Vector2> ccw) {
  std::vector<std::array<Vector2, 3>> triangles;
  // Each pass removes one vertex or breaks out, so this bound is just a backstop: 6 corners need 3
  // passes and get 44.
  size_t guard = ccw.size() * ccw.size() + 8;
  while (ccw.size() > 3 && guard-- > 0) {
    bool clipped = false;
    for (size_t i = 0; i < ccw.size() && !clipped; ++i) {
      const Vector2& a = ccw[(i + ccw.size() - 1) % ccw.size()];
      const Vector2& b = ccw[i];
      const Vector2& c = ccw[(i + 1) % ccw.size()];
      if (Cross(a, b, c) <= 0.0f) continue;
      bool empty = true;
      for (const Vector2& p : ccw) {
        // The ear's own corners are on its boundary and would block it, so they are skipped by
        // address.
        if (&p != &a && &p != &b && &p != &c && InsideTriangle(p, a, b, c)) {
          empty = false;
          break;
        }
      }
      if (!empty) continue;
      // Copies the corners before the erase below invalidates a, b and c.
      triangles.push_back({a, b, c});
      ccw.erase(ccw.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    if (!clipped) break;  // not a simple outline: keep the triangles found so far
  }
  if (ccw.size() == 3) triangles.push_back({ccw[0], ccw[1], ccw[2]});
  return triangles;
}

void AddConvex(const Vector2* points, size_t count, const std::function<void(const b2Shape&)>& add) {
  std::vector<b2Vec2> vertices;
  for (size_t i = 0; i < count; ++i) vertices.emplace_back(points[i].x, points[i].y);
  std::vector<Vector2> check(points, points + count);
  // Has to come before Set, which asserts on shapes without area. A sliver from the triangulation
  // is dropped alone; its siblings are still added.
  if (std::abs(SignedArea(check)) < kMinArea) return;
  b2PolygonShape polygon;
  polygon.Set(vertices.data(), static_cast<int32>(vertices.size()));
  add(polygon);
}

void AddPolygon(const std::vector<Vector2>& outline, const std::function<void(const b2Shape&)>& add) {
  std::vector<Vector2> points = Simplified(outline);
  if (points.empty()) return;
  // IsConvex and Triangulate both read a left turn as a convex corner, so clockwise input is
  // reversed first.
  if (SignedArea(points) < 0.0f) std::reverse(points.begin(), points.end());
  if (IsConvex(points) && points.size() <= b2_maxPolygonVertices) {
    AddConvex(points.data(), points.size(), add);
    return;
  }
  for (const auto& triangle : Triangulate(points)) AddConvex(triangle.data(), 3, add);
}
}  // namespace

void ForEachBox2DShape(const ColliderShape2D& shape, const std::function<void(const b2Shape&)>& add) {
  for (const ColliderShape2D::Circle& circle : shape.circles) {
    // The negated comparison also rejects a NaN radius.
    if (!(circle.radius > 1e-6f) || !std::isfinite(circle.center.x) || !std::isfinite(circle.center.y)) continue;
    b2CircleShape box2dCircle;
    box2dCircle.m_p.Set(circle.center.x, circle.center.y);
    box2dCircle.m_radius = circle.radius;
    add(box2dCircle);
  }
  for (const auto& outline : shape.polygons) AddPolygon(outline, add);
  for (const auto& [from, to] : shape.segments) {
    if (!(Vector2::Distance(from, to) >= b2_linearSlop)) continue;
    b2EdgeShape edge;
    edge.SetTwoSided(b2Vec2(from.x, from.y), b2Vec2(to.x, to.y));
    add(edge);
  }
}

}  // namespace engine
