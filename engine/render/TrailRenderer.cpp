/*
 * AdvanceEffect moves the trail's own clock on, expires old points at the front of the deque and,
 * while emitting, may add the current position at the back. Points are stamped as they are added,
 * so they stay in age order and expiry can stop at the first one still young enough. SubmitDraws
 * walks the same deque from newest to oldest to build the ribbon.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/LineRendererMesh.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {
[[maybe_unused]] const auto registration = RegisterType<TrailRenderer>("TrailRenderer")
                                               .Base<Renderer>()
                                               .Field("time", &TrailRenderer::time)
                                               .Field("startWidth", &TrailRenderer::startWidth)
                                               .Field("endWidth", &TrailRenderer::endWidth)
                                               .Field("startColor", &TrailRenderer::startColor)
                                               .Field("endColor", &TrailRenderer::endColor)
                                               .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
                                               .Field("emitting", &TrailRenderer::emitting)
                                               .Method("Clear", &TrailRenderer::Clear);
}  // namespace

void TrailRenderer::Awake() { Effects().Add(*this); }

Vector3 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) {
    LogError("TrailRenderer on '" + name() + "': no position " + std::to_string(index) + " (it has " +
             std::to_string(positionCount()) + ")");
    return Vector3::zero();
  }
  return points_[static_cast<size_t>(index)].position;
}

void TrailRenderer::AdvanceEffect(float deltaTime, float) {
  // Ageing comes before the emitting test so that a stopped trail still runs out. With `time` 5, a
  // point recorded at 2.0 goes once the clock reaches 7.0.
  clock_ += deltaTime;
  while (!points_.empty() && clock_ - points_.front().recorded >= time) points_.pop_front();
  if (!emitting) return;
  const Vector3 head = transform().position();
  // Measured from the last recorded point, not the last frame's position, so slow movement adds
  // up: at 0.04 a frame in a straight line and a distance of 0.1, every third frame records.
  if (points_.empty() || Vector3::Distance(points_.back().position, head) >= minVertexDistance) {
    points_.push_back(TrailPoint{head, clock_});
  }
}

Bounds TrailRenderer::bounds() const {
  Bounds box(transform().position(), Vector3::zero());
  for (const TrailPoint& point : points_) box.Encapsulate(point.position);
  // The box so far encloses bare positions; widths 1 and 0.4 widen it by 0.5 in x and y.
  const float width = std::max(startWidth, endWidth);
  box.extents += Vector3(0.5f * width, 0.5f * width, 0.0f);
  return box;
}

void TrailRenderer::SubmitDraws(DrawList& list) {
  std::vector<RibbonPoint> ribbon;
  ribbon.reserve(points_.size() + 1);
  const auto add = [&](const Vector3& position, double age) {
    // Age as a share of `time`: 2 seconds out of 5 gives 0.4. A `time` of zero or less skips the
    // division and takes the end values.
    const float t = time > 0.0f ? std::clamp(static_cast<float>(age / time), 0.0f, 1.0f) : 1.0f;
    ribbon.push_back(RibbonPoint{position, Mathf::Lerp(startWidth, endWidth, t), Color::Lerp(startColor, endColor, t)});
  };
  if (emitting) add(transform().position(), 0.0);
  for (auto point = points_.rbegin(); point != points_.rend(); ++point) {
    // A point recorded this frame can coincide with the head just added; skipping it avoids a
    // segment with no length.
    if (ribbon.empty() || Vector3::Distance(ribbon.back().position, point->position) > 1e-5f) {
      add(point->position, clock_ - point->recorded);
    }
  }
  BuildRibbon(ribbon, false, vertices_, indices_);
  if (!indices_.empty()) list.AddTriangles(WorldDrawState(), vertices_, indices_);
}

}  // namespace engine
