/*
 * Builds the geometry of a partly filled rectangle. Straight fills crop one quad; radial fills
 * make a triangle fan around a pivot, running from the sweep's start edge through the rectangle's
 * corners it passes to its end edge. AddFilledArea is the entry point and cleans up amount and
 * origin first, because the helpers index tables with the origin unchecked.
 */
#include "engine/ui/ImageFill.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

struct Sector {
  Vector2 center;
  float startDegrees;  // where a clockwise sweep starts (counter-clockwise from +x)
  float fullDegrees;
};

// The pivot is a corner for Radial90, an edge's midpoint for Radial180 and the centre otherwise.
// Radial90 with origin 0 pivots on the lower left corner and sweeps clockwise from 90 degrees
// (straight up) to 0.
Sector SectorFor(const Rect& area, FillMethod method, int origin) {
  const Vector2 lo = area.min(), hi = area.max(), mid = area.center();
  switch (method) {
    case FillMethod::Radial90: {
      static constexpr float starts[] = {90.0f, 0.0f, -90.0f, 180.0f};
      const Vector2 corners[] = {lo, Vector2(lo.x, hi.y), hi, Vector2(hi.x, lo.y)};
      return {corners[origin], starts[origin], 90.0f};
    }
    case FillMethod::Radial180: {
      static constexpr float starts[] = {180.0f, 90.0f, 0.0f, -90.0f};
      const Vector2 edges[] = {Vector2(mid.x, lo.y), Vector2(lo.x, mid.y), Vector2(mid.x, hi.y), Vector2(hi.x, mid.y)};
      return {edges[origin], starts[origin], 180.0f};
    }
    default: {
      static constexpr float starts[] = {-90.0f, 0.0f, 90.0f, 180.0f};
      return {mid, starts[origin], 360.0f};
    }
  }
}

// Where the ray from `from` (inside the rectangle or on its edge) leaves it.
Vector2 Exit(const Rect& area, const Vector2& from, const Vector2& direction) {
  // The nearer of the two sides the ray heads for wins. From the centre of a 200 by 100 area at 45
  // degrees, the side is about 141 away and the top about 71, so the ray leaves through the top at
  // (150, 100).
  float distance = Mathf::Infinity;
  // The cosine of 90 degrees comes out as a tiny number, not 0. For a pivot on the left edge that
  // could give a distance of 0 and collapse the fan's edge onto the pivot.
  if (std::fabs(direction.x) > 1e-6f) {
    distance = std::min(distance, ((direction.x > 0 ? area.xMax() : area.xMin()) - from.x) / direction.x);
  }
  if (std::fabs(direction.y) > 1e-6f) {
    distance = std::min(distance, ((direction.y > 0 ? area.yMax() : area.yMin()) - from.y) / direction.y);
  }
  return from + direction * std::max(distance, 0.0f);
}

Vector2 Direction(float degrees) {
  const float radians = degrees * Mathf::Deg2Rad;
  return Vector2(std::cos(radians), std::sin(radians));
}

float Wrap360(float degrees) {
  const float wrapped = std::fmod(degrees, 360.0f);
  return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

void AddVertex(UiMesh& mesh, const Rect& area, const Rect& uv, const Vector2& point, const Color& color) {
  // Texture coordinates follow the point's relative place in the area, so a fill uncovers the
  // image without stretching it; a zero-sized side uses 0 rather than dividing by it.
  const float u = area.width != 0.0f ? (point.x - area.x) / area.width : 0.0f;
  const float v = area.height != 0.0f ? (point.y - area.y) / area.height : 0.0f;
  mesh.vertices.push_back({Vector3(point.x, point.y, 0.0f), Vector2(uv.x + u * uv.width, uv.y + v * uv.height), color});
}

void AddRadial(UiMesh& mesh, const Rect& area, const Rect& uv, FillMethod method, int origin, float amount,
               bool clockwise, const Color& color) {
  const Sector sector = SectorFor(area, method, origin);
  const float sweep = sector.fullDegrees * amount;
  // Angles run in the sweep's direction from its start.
  const float start = clockwise ? sector.startDegrees : sector.startDegrees - sector.fullDegrees;
  const float turn = clockwise ? -1.0f : 1.0f;

  std::vector<std::pair<float, Vector2>> corners;
  const Vector2 all[] = {area.min(), Vector2(area.xMin(), area.yMax()), area.max(), Vector2(area.xMax(), area.yMin())};
  for (const Vector2& corner : all) {
    const Vector2 offset = corner - sector.center;
    // A Radial90 pivot is itself a corner and has no angle from itself.
    if (offset.sqrMagnitude() < 1e-8f) continue;
    const float angle = std::atan2(offset.y, offset.x) * Mathf::Rad2Deg;
    const float along = Wrap360((angle - start) * turn);
    // Strictly between, because the two Exit points already cover the ends. Radial90 on a square,
    // origin 0, clockwise at 0.75 sweeps 67.5 degrees: the upper right corner lies 45 along and is
    // kept, the upper left at 0 and the lower right at 90 are not.
    if (along > 0.0f && along < sweep) corners.emplace_back(along, corner);
  }
  // The fan joins neighbouring vertices, so corners must come in sweep order or its triangles
  // would overlap.
  std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

  const int first = static_cast<int>(mesh.vertices.size());
  AddVertex(mesh, area, uv, sector.center, color);
  AddVertex(mesh, area, uv, Exit(area, sector.center, Direction(start)), color);
  for (const auto& [along, corner] : corners) AddVertex(mesh, area, uv, corner, color);
  AddVertex(mesh, area, uv, Exit(area, sector.center, Direction(start + turn * sweep)), color);
  mesh.AddFan(first);
}

}  // namespace

void AddFilledArea(UiMesh& mesh, const Rect& area, const Rect& uv, FillMethod method, int origin, float amount,
                   bool clockwise, const Color& color) {
  amount = Mathf::Clamp01(amount);
  // Adds no indices, which makes Graphic::SubmitDraws skip the draw.
  if (amount <= 0.0f) return;
  const int origins = method == FillMethod::Horizontal || method == FillMethod::Vertical ? 2 : 4;
  // An origin of 3 left over from a radial fill falls back to 0 on a straight one, which has just
  // two.
  if (origin < 0 || origin >= origins) origin = 0;

  if (method == FillMethod::Horizontal || method == FillMethod::Vertical) {
    const int axis = method == FillMethod::Horizontal ? 0 : 1;
    Vector2 lo = area.min(), hi = area.max();
    Vector2 uvLo = uv.min(), uvHi = uv.max();
    // Position and texture are cut by the same fraction. At 0.25 over x from 0 to 200, origin 0
    // keeps 0 to 50 and origin 1 keeps 150 to 200.
    if (origin == 0) {
      hi[axis] = lo[axis] + (hi[axis] - lo[axis]) * amount;
      uvHi[axis] = uvLo[axis] + (uvHi[axis] - uvLo[axis]) * amount;
    } else {
      lo[axis] = hi[axis] - (hi[axis] - lo[axis]) * amount;
      uvLo[axis] = uvHi[axis] - (uvHi[axis] - uvLo[axis]) * amount;
    }
    mesh.AddQuad(Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y), Rect::MinMaxRect(uvLo.x, uvLo.y, uvHi.x, uvHi.y), color);
    return;
  }
  AddRadial(mesh, area, uv, method, origin, amount, clockwise, color);
}

}  // namespace engine
