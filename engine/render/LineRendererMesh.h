#pragma once
// The ribbon that LineRenderer and TrailRenderer draw: a strip through world points in the XY
// plane, each point with its own width and colour, joined with mitres (capped at twice the half
// width, so sharp turns do not spike). u runs 0..1 along the strip, v 0..1 across it.
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

struct RibbonPoint {
  Vector3 position;
  float width = 1.0f;
  Color color = Color::white();
};

// Replaces `vertices` and `indices` with the ribbon (nothing for fewer than two points); `closed`
// joins the last point back to the first.
void BuildRibbon(std::span<const RibbonPoint> points, bool closed, std::vector<DrawVertex>& vertices,
                 std::vector<int>& indices);

}  // namespace engine
