#pragma once
// LineRenderer: a ribbon through a list of points, in world units, or in the object's local space
// when not `useWorldSpace` (then it moves, turns and scales with the object). Width and colour go
// from start to end along the points (linearly by point index); `loop` closes it. Drawn flat in
// the XY plane at the renderer's sorting layer and order, in its colours (no texture). Scene
// fields: positions, useWorldSpace, loop, startWidth, endWidth, startColor, endColor, and the
// Renderer's.
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 1.0f;
  float endWidth = 1.0f;
  Color startColor = Color::white();
  Color endColor = Color::white();

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // New points are at the origin; points beyond the count are dropped. A negative count is logged.
  void SetPositionCount(int count);
  // A bad index is logged (and reads the origin).
  Vector3 GetPosition(int index) const;
  void SetPosition(int index, const Vector3& position);
  const std::vector<Vector3>& GetPositions() const { return positions_; }
  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }

  Bounds bounds() const override;
  void SubmitDraws(DrawList& list) override;

 private:
  Vector3 WorldPoint(int index) const;

  std::vector<Vector3> positions_;
  std::vector<DrawVertex> vertices_;  // reused from frame to frame
  std::vector<int> indices_;
};

}  // namespace engine
