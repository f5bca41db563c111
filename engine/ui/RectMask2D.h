#pragma once
// RectMask2D: clips everything below its object to its rectangle, for drawing and for
// raycasts (a part of a graphic outside the mask is neither drawn nor hit). Its own object's
// graphic is not clipped by it. Masks above masks intersect. The clip is the screen-aligned
// box around the mask's rectangle (exact for masks that are not rotated).
#include <optional>

#include "engine/scene/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;
class Transform;

class RectMask2D : public Behaviour {
 public:
  // The mask's rectangle on the screen, seen through `canvas`'s camera.
  Rect ScreenRect(const Canvas& canvas) const;

  // The clip of the enabled masks above `start` (screen pixels), or none when no mask is above it.
  static std::optional<Rect> ClipFor(const Transform& start, const Canvas& canvas);
  // Whether the masks above `start` let `screenPoint` through.
  static bool Admits(const Transform& start, const Vector2& screenPoint, const Canvas& canvas);
};

}  // namespace engine
