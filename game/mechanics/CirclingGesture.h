#pragma once
// CirclingGesture: a finger (or the mouse) circling around a centre turns what sits there, a fan
// rib about its pivot, a ring about its middle, a torn piece about itself. Each frame the piece
// asks how far the pointer swept around its centre since the frame before and turns by that.
//
// The sweep is the signed angle between the two directions from the centre, so it never jumps
// when the pointer crosses the line where angles wrap (from 170° on to -170° is a sweep of +20°,
// not -340°). A pointer on the centre has no direction and sweeps nothing.
#include "engine/core/Math.h"

namespace game {

class CirclingGesture {
 public:
  // Degrees the pointer sweeps around `centre` going from `from` to `to`, in [-180, 180]: positive
  // counter-clockwise on screen (x towards y). 0 when either point lies on the centre (the product
  // of their distances to it is below 1e-15).
  static float SweptAngle(const engine::Vector2& centre, const engine::Vector2& from, const engine::Vector2& to);

  // Starts following the pointer, now at `pointer`.
  void Begin(const engine::Vector2& pointer) { lastPointer_ = pointer; }
  // Degrees swept around `centre` since Begin or the last Sweep; the pointer is then remembered.
  float Sweep(const engine::Vector2& centre, const engine::Vector2& pointer);

  const engine::Vector2& lastPointer() const { return lastPointer_; }

 private:
  engine::Vector2 lastPointer_;
};

}  // namespace game
