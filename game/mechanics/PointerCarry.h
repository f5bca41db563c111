#pragma once
// PointerCarry: a world piece carried by one finger that reads the pointer itself, keeping the
// grip of the press. The press takes the grip: the piece's position minus the pointer's, plus the
// piece's `dragOffsetY` in y (so the piece rides above the finger); its own z stays. Each frame
// while held the piece sits at the pointer plus the grip. The level's pause follows the game's
// one rule for draggables (PausableDrag.h): a press during the pause is refused, drag frames wait,
// and a release during the pause cancels the carry (ReturnToRest puts the piece back where the
// press found it), so nothing is left following a finger that has gone.
#include <limits>

#include "engine/core/Math.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenHandle.h"
#include "game/mechanics/PausableDrag.h"

namespace game {

// A piece that has landed on its place: its body (when it has one) turns kinematic with its
// position frozen, so nothing pushes it off.
void HoldInPlace(engine::Rigidbody2D* body);

class PointerCarry {
 public:
  static constexpr float kUnbounded = std::numeric_limits<float>::max();

  // A press on `piece`: true when taken.
  bool Press(const engine::Transform& piece, float dragOffsetY = 0.0f);
  // One frame of the carry: the piece moves to the pointer plus the grip, unless paused or not held.
  // A piece with drag bounds gives them: the pointer is first kept inside [min, max] in x and y.
  void Follow(engine::Transform& piece, engine::Vector2 min = engine::Vector2(-kUnbounded, -kUnbounded),
              engine::Vector2 max = engine::Vector2(kUnbounded, kUnbounded)) const;
  // The release: true when a carried piece is let go outside a pause, so the level's drop work
  // follows. A release during the pause cancels the carry and the piece goes back to where the
  // press found it (PausableDrag::ReturnToRest); with nothing carried nothing happens.
  bool Drop(engine::Transform& piece);
  // The end of the carry (NotHeld when nothing was carried), for a piece whose own rule says what
  // a cancelled carry does; ReturnToRest is PausableDrag's way back.
  PausableDrag::Ending Release() { return drag_.Release(); }
  engine::TweenHandle ReturnToRest(engine::Transform& piece) const { return drag_.ReturnToRest(piece); }

  bool held() const { return drag_.held(); }
  const engine::Vector3& offset() const { return offset_; }

 private:
  PausableDrag drag_;
  engine::Vector3 offset_;
};

}  // namespace game
