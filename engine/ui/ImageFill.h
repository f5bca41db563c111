#pragma once
// The geometry of a filled image: the part of its rectangle that `amount` (0..1) uncovers.
//
// Origins (the image's fillOrigin):
//   Horizontal: 0 left, 1 right (the edge the fill grows from).
//   Vertical:   0 bottom, 1 top.
//   Radial90:   0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right (the corner it turns
//               around; clockwise from the corner's vertical or horizontal edge).
//   Radial180:  0 bottom, 1 left, 2 top, 3 right (the middle of that edge is the centre).
//   Radial360:  0 bottom, 1 right, 2 top, 3 left (the sweep starts towards that edge, around
//               the rectangle's centre).
// A counter-clockwise radial fill sweeps the same sector from its other end. An origin out of
// range is taken as 0.
#include "engine/core/Math.h"
#include "engine/ui/UiMesh.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Adds the filled part of `area` to `mesh`, with texture coordinates taken linearly from `uv`.
void AddFilledArea(UiMesh& mesh, const Rect& area, const Rect& uv, FillMethod method, int origin,
                   float amount, bool clockwise, const Color& color = Color::white());

}  // namespace engine
