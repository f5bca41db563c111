/*
 * Builds a triangle strip by placing two vertices at each point, one on either side of the line,
 * and joining neighbouring pairs with two triangles. Normal gives the sideways direction of a
 * segment, Mitre combines those of two segments into one offset, and distances summed beforehand
 * supply u.
 */
#include "engine/render/LineRendererMesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Turns the direction a quarter turn to the left: a segment along +x gives (0, 1). Points that
// coincide in XY have no direction and give zero.
Vector3 Normal(const Vector3& from, const Vector3& to) {
  const Vector3 along = to - from;
  const float length = std::sqrt(along.x * along.x + along.y * along.y);
  if (length < 1e-6f) return Vector3::zero();
  return Vector3(-along.y / length, along.x / length, 0.0f);
}

// The offset of the ribbon's edge at a point, from the normals of the segments before and after.
Vector3 Mitre(const Vector3& before, const Vector3& after, float halfWidth) {
  Vector3 sum = before + after;
  const float length = std::sqrt(sum.x * sum.x + sum.y * sum.y);
  // The normals cancel when the line doubles straight back, leaving no middle direction, so one
  // segment's normal is used alone.
  if (length < 1e-6f) return (after == Vector3::zero() ? before : after) * halfWidth;
  sum = sum / length;
  const float cosine = sum.x * after.x + sum.y * after.y;
  // The cosine is that of half the turn. A right angle gives 0.707 and a scale of 1.414, which
  // keeps the edges parallel to their segments. From a turn of 120 degrees on, the scale stays at
  // 2.
  const float scale = cosine > 0.5f ? 1.0f / cosine : 2.0f;
  return sum * (halfWidth * scale);
}
}  // namespace

void BuildRibbon(std::span<const RibbonPoint> points, bool closed, std::vector<DrawVertex>& vertices,
                 std::vector<int>& indices) {
  vertices.clear();
  indices.clear();
  const size_t count = points.size();
  if (count < 2) return;
  const size_t stops = closed ? count + 1 : count;  // a closed ribbon ends on its first point again
  float total = 0.0f;
  std::vector<float> along(stops, 0.0f);
  for (size_t i = 1; i < stops; ++i) {
    total += Vector3::Distance(points[(i - 1) % count].position, points[i % count].position);
    along[i] = total;
  }
  for (size_t i = 0; i < stops; ++i) {
    const RibbonPoint& point = points[i % count];
    const bool hasBefore = closed || i > 0;
    const bool hasAfter = closed || i + 1 < count;
    // Adding count - 1 steps back one point without taking an unsigned index below zero.
    const Vector3 before = hasBefore ? Normal(points[(i + count - 1) % count].position, point.position) : Vector3::zero();
    const Vector3 after = hasAfter ? Normal(point.position, points[(i + 1) % count].position) : Vector3::zero();
    // An open end uses its one segment's normal twice, which cuts it off square.
    const Vector3 edge = Mitre(hasBefore ? before : after, hasAfter ? after : before, 0.5f * point.width);
    const float u = total > 0.0f ? along[i] / total : 0.0f;
    vertices.push_back(DrawVertex{point.position - edge, Vector2(u, 0.0f), point.color});
    vertices.push_back(DrawVertex{point.position + edge, Vector2(u, 1.0f), point.color});
  }
  for (int i = 0; i + 1 < static_cast<int>(stops); ++i) {
    const int at = 2 * i;
    // Corners 0 and 1 are this stop's two sides, 2 and 3 the next one's.
    for (int corner : {0, 2, 3, 0, 3, 1}) indices.push_back(at + corner);
  }
}

}  // namespace engine
