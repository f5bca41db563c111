/*
 * Draws a ribbon through a list of points and exposes the points and styling to scene files. The
 * setters edit one array, and both bounds() and SubmitDraws read it through WorldPoint, so the two
 * agree on which space the points are in. The ribbon is rebuilt from that array at each
 * submission, so an edit needs no dirty flag.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/LineRendererMesh.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {
[[maybe_unused]] const auto registration = RegisterType<LineRenderer>("LineRenderer")
                                               .Base<Renderer>()
                                               .Property("positions", &LineRenderer::GetPositions,
                                                         &LineRenderer::SetPositions)
                                               .Field("useWorldSpace", &LineRenderer::useWorldSpace)
                                               .Field("loop", &LineRenderer::loop)
                                               .Field("startWidth", &LineRenderer::startWidth)
                                               .Field("endWidth", &LineRenderer::endWidth)
                                               .Field("startColor", &LineRenderer::startColor)
                                               .Field("endColor", &LineRenderer::endColor);
}  // namespace

void LineRenderer::SetPositionCount(int count) {
  if (count < 0) {
    LogError("LineRenderer on '" + name() + "': positionCount " + std::to_string(count) + " is below 0");
    return;
  }
  // Growing keeps the existing points: going from 2 to 4 leaves the first two alone and adds two
  // at the origin.
  positions_.resize(static_cast<size_t>(count), Vector3::zero());
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) {
    LogError("LineRenderer on '" + name() + "': no position " + std::to_string(index) + " (it has " +
             std::to_string(positionCount()) + ")");
    return Vector3::zero();
  }
  return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
  if (index < 0 || index >= positionCount()) {
    LogError("LineRenderer on '" + name() + "': no position " + std::to_string(index) + " to set (it has " +
             std::to_string(positionCount()) + "; set positionCount first)");
    return;
  }
  positions_[static_cast<size_t>(index)] = position;
}

// Does no range check; the callers here stay within 0..positionCount() - 1.
Vector3 LineRenderer::WorldPoint(int index) const {
  const Vector3& point = positions_[static_cast<size_t>(index)];
  return useWorldSpace ? point : transform().TransformPoint(point);
}

Bounds LineRenderer::bounds() const {
  if (positions_.empty()) return Bounds(transform().position(), Vector3::zero());
  Bounds box(WorldPoint(0), Vector3::zero());
  for (int i = 1; i < positionCount(); ++i) box.Encapsulate(WorldPoint(i));
  const float width = std::max(startWidth, endWidth);
  // The box so far holds only the centre line, so half the wider end is added on each side: widths
  // 1 and 3 add 1.5. Depth stays as it is because the ribbon lies flat in XY.
  box.extents += Vector3(0.5f * width, 0.5f * width, 0.0f);
  return box;
}

void LineRenderer::SubmitDraws(DrawList& list) {
  if (positionCount() < 2) return;
  std::vector<RibbonPoint> points;
  points.reserve(positions_.size());
  // At least 1 after the check above, so the division below has a non-zero divisor. With 5 points
  // it is 4, and the third point gets t = 2 / 4 = 0.5, however far apart the points are.
  const float last = static_cast<float>(positionCount() - 1);
  for (int i = 0; i < positionCount(); ++i) {
    const float t = static_cast<float>(i) / last;
    points.push_back(RibbonPoint{WorldPoint(i), Mathf::Lerp(startWidth, endWidth, t),
                                 Color::Lerp(startColor, endColor, t)});
  }
  BuildRibbon(points, loop, vertices_, indices_);
  list.AddTriangles(WorldDrawState(), vertices_, indices_);
}

}  // namespace engine
