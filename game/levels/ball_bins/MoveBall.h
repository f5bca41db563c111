#pragma once
// MoveBall: a ball of the balls-into-bins level, dragged with a finger or flicked. Its object has
// a 2D collider, a dynamic 2D body and the tag of its kind.
//
// A press on the ball grabs it (every ball tests the press for itself): it stops, and while held
// its body is moved toward the finger through the physics step (so it still pushes and is
// stopped by what it meets), at most `maxMovePerFrame` a frame. Letting go throws it at 0.7
// times the speed it was last moved at; a finger at rest just drops it. Nothing happens while
// paused or once timeStop is set, except that a release then ends the drag without a throw. The body is interpolated and swept continuously, so a flick at
// full speed never passes through a wall or a bin.
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Behaviour.h"
#include "game/mechanics/PausableDrag.h"

namespace game {

class MoveBall : public engine::Behaviour {
 public:
  static constexpr float kThrowFactor = 0.7f;

  engine::Ref<engine::Rigidbody2D> rb;
  bool isDragging = false;
  engine::Vector3 offset;  // body position minus the input point at the grab
  float maxMovePerFrame = 0.5f;
  engine::Vector2 lastFramePosition;
  engine::Vector2 currentVelocity;  // from the last two positions sent: the throw speed

  // The first touch in the world (on the plane z = 0); with no touch, the ball's own position.
  engine::Vector3 GetInputWorldPosition() const;

  void Start() override;
  void Update() override;

 private:
  engine::Vector2 BodyPosition() const;
  bool PressedOnThisBall(engine::Vector3 point) const;

  PausableDrag drag_;
};

}  // namespace game
