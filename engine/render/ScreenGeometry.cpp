#include "engine/render/ScreenGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {
// A triangle is split until its pieces are at most this many screen pixels a side, into at most
// kMostSplits along each edge.
constexpr float kLongestPieceEdge = 24.0f;
constexpr int kMostSplits = 32;
// Depths within this ratio of each other count as flat: no split.
constexpr float kFlatDepthRatio = 1.0005f;

DrawVertex Mix(const DrawVertex& a, const DrawVertex& b, float t) {
  return {Vector3::LerpUnclamped(a.position, b.position, t), Vector2::LerpUnclamped(a.uv, b.uv, t),
          Color::LerpUnclamped(a.color, b.color, t)};
}

// p0 + u of the way to p1 + v of the way to p2.
DrawVertex Weighted(const DrawVertex& p0, const DrawVertex& p1, const DrawVertex& p2, float u, float v) {
  const float w = 1.0f - u - v;
  return {p0.position * w + p1.position * u + p2.position * v, p0.uv * w + p1.uv * u + p2.uv * v,
          p0.color * w + p1.color * u + p2.color * v};
}

// One side of a clip area: the points whose x (or y) is at least (or at most) `bound`.
struct ClipSide {
  bool vertical;  // a bound on x
  bool least;     // at least `bound`
  float bound;
  float InsideBy(const Vector3& point) const {  // negative: outside
    const float along = vertical ? point.x : point.y;
    return least ? along - bound : bound - along;
  }
};

bool Contains(const Rect& area, const Vector3& point) {
  return point.x >= area.xMin() && point.x <= area.xMax() && point.y >= area.yMin() && point.y <= area.yMax();
}

bool Finite(const Vector3& point) { return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z); }

float Depth(const CameraView& view, const Vector3& world) {
  return Vector3::Dot(view.rotation * Vector3::forward(), world - view.position);
}
}  // namespace

void ScreenGeometry::Project(const DrawCommand& command, const DrawList& list, const CameraView* view) {
  vertices.clear();
  indices.clear();
  const DrawVertex* first = list.vertices().data() + command.firstVertex;
  const int* commandIndices = list.indices().data() + command.firstIndex;
  if (view && !view->orthographic) {
    for (int i = 0; i + 2 < command.indexCount; i += 3) {
      AddPerspectiveTriangle(*view, first[commandIndices[i]], first[commandIndices[i + 1]], first[commandIndices[i + 2]]);
    }
    return;
  }
  vertices.assign(first, first + command.vertexCount);
  if (view) {
    for (DrawVertex& vertex : vertices) vertex.position = view->WorldToScreenPoint(vertex.position);
  }
  indices.assign(commandIndices, commandIndices + command.indexCount);
}

void ScreenGeometry::AddPerspectiveTriangle(const CameraView& view, const DrawVertex& a, const DrawVertex& b,
                                            const DrawVertex& c) {
  // Cut at the near plane: what is left is a triangle or a quadrilateral.
  const std::array<DrawVertex, 3> corners = {a, b, c};
  std::array<DrawVertex, 4> kept;
  int keptCount = 0;
  for (int i = 0; i < 3; ++i) {
    const DrawVertex& from = corners[i];
    const DrawVertex& to = corners[(i + 1) % 3];
    const float fromDepth = Depth(view, from.position) - view.nearClipPlane;
    const float toDepth = Depth(view, to.position) - view.nearClipPlane;
    if (fromDepth >= 0.0f) kept[keptCount++] = from;
    if ((fromDepth >= 0.0f) != (toDepth >= 0.0f)) kept[keptCount++] = Mix(from, to, fromDepth / (fromDepth - toDepth));
  }
  // Each piece of the fan, split into n x n smaller triangles of the same shape.
  for (int fan = 1; fan + 1 < keptCount; ++fan) {
    const DrawVertex& p0 = kept[0];
    const DrawVertex& p1 = kept[fan];
    const DrawVertex& p2 = kept[fan + 1];
    const Vector3 s0 = view.WorldToScreenPoint(p0.position);
    const Vector3 s1 = view.WorldToScreenPoint(p1.position);
    const Vector3 s2 = view.WorldToScreenPoint(p2.position);
    const float nearest = std::max(std::min({s0.z, s1.z, s2.z}), view.nearClipPlane);
    const float farthest = std::max({s0.z, s1.z, s2.z});
    int splits = 1;
    if (farthest > nearest * kFlatDepthRatio) {
      const float longest = std::max({Vector2::Distance(Vector2(s0), Vector2(s1)), Vector2::Distance(Vector2(s1), Vector2(s2)),
                                      Vector2::Distance(Vector2(s2), Vector2(s0))});
      splits = std::clamp(static_cast<int>(std::ceil(longest / kLongestPieceEdge)), 1, kMostSplits);
    }
    // Grid point (i, j) at u = i/n, v = j/n, stored row (j) by row.
    const int base = static_cast<int>(vertices.size());
    const auto at = [&](int i, int j) { return base + j * (splits + 1) - j * (j - 1) / 2 + i; };
    for (int j = 0; j <= splits; ++j) {
      for (int i = 0; i + j <= splits; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(splits);
        const float v = static_cast<float>(j) / static_cast<float>(splits);
        DrawVertex vertex = Weighted(p0, p1, p2, u, v);
        vertex.position = view.WorldToScreenPoint(vertex.position);
        vertices.push_back(vertex);
      }
    }
    for (int j = 0; j < splits; ++j) {
      for (int i = 0; i + j < splits; ++i) {
        indices.insert(indices.end(), {at(i, j), at(i + 1, j), at(i, j + 1)});
        if (i + j + 1 < splits) indices.insert(indices.end(), {at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
      }
    }
  }
}

void ScreenGeometry::ClipTo(const Rect& area) {
  const bool allInside = std::all_of(vertices.begin(), vertices.end(),
                                     [&](const DrawVertex& vertex) { return Contains(area, vertex.position); });
  if (allInside) return;
  keptIndices_.clear();
  keptIndices_.swap(indices);
  const size_t triangleEnd = keptIndices_.size() - keptIndices_.size() % 3;
  for (size_t i = 0; i < triangleEnd; i += 3) {
    // By value: clipping appends to `vertices`.
    const DrawVertex a = vertices[keptIndices_[i]];
    const DrawVertex b = vertices[keptIndices_[i + 1]];
    const DrawVertex c = vertices[keptIndices_[i + 2]];
    if (Contains(area, a.position) && Contains(area, b.position) && Contains(area, c.position)) {
      indices.insert(indices.end(), {keptIndices_[i], keptIndices_[i + 1], keptIndices_[i + 2]});
    } else if (Finite(a.position) && Finite(b.position) && Finite(c.position)) {
      AddClippedTriangle(area, a, b, c);
    }
  }
}

void ScreenGeometry::AddClippedTriangle(const Rect& area, const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
  // A triangle cut by the four sides of a rectangle keeps at most seven corners.
  std::array<DrawVertex, 8> polygon = {a, b, c};
  std::array<DrawVertex, 8> cut;
  int count = 3;
  const ClipSide sides[4] = {{true, true, area.xMin()}, {true, false, area.xMax()}, {false, true, area.yMin()},
                             {false, false, area.yMax()}};
  for (const ClipSide& side : sides) {
    int cutCount = 0;
    for (int i = 0; i < count; ++i) {
      const DrawVertex& from = polygon[i];
      const DrawVertex& to = polygon[(i + 1) % count];
      const float fromInside = side.InsideBy(from.position);
      const float toInside = side.InsideBy(to.position);
      if (fromInside >= 0.0f) cut[cutCount++] = from;
      if ((fromInside >= 0.0f) == (toInside >= 0.0f)) continue;
      // Always from the corner inside, so that the neighbour across a shared edge gets the same point.
      const bool fromIsIn = fromInside >= 0.0f;
      const DrawVertex& in = fromIsIn ? from : to;
      const DrawVertex& out = fromIsIn ? to : from;
      const float inSide = fromIsIn ? fromInside : toInside;
      const float outSide = fromIsIn ? toInside : fromInside;
      DrawVertex crossing = Mix(in, out, inSide / (inSide - outSide));
      (side.vertical ? crossing.position.x : crossing.position.y) = side.bound;
      cut[cutCount++] = crossing;
    }
    polygon = cut;
    count = cutCount;
    if (count < 3) return;
  }
  const int base = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), polygon.begin(), polygon.begin() + count);
  for (int fan = 1; fan + 1 < count; ++fan) indices.insert(indices.end(), {base, base + fan, base + fan + 1});
}

Rect ScreenGeometry::PositionBounds() const {
  Vector2 low(1e30f, 1e30f), high(-1e30f, -1e30f);
  for (const DrawVertex& vertex : vertices) {
    low = Vector2::Min(low, Vector2(vertex.position));
    high = Vector2::Max(high, Vector2(vertex.position));
  }
  return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

Rect ScreenGeometry::UvBounds() const {
  Vector2 low(1e30f, 1e30f), high(-1e30f, -1e30f);
  for (const DrawVertex& vertex : vertices) {
    low = Vector2::Min(low, vertex.uv);
    high = Vector2::Max(high, vertex.uv);
  }
  return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

}  // namespace engine
