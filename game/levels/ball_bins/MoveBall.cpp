/*
 * Turns a touch into physics motion for one ball. Update handles a release first, then a new
 * press, then the move, and the three share isDragging, offset, lastFramePosition and
 * currentVelocity. A press stores where the body sits relative to the finger, each later frame
 * sends a capped target to the body, and the release reuses the last measured velocity as the
 * throw.
 */
#include "game/levels/ball_bins/MoveBall.h"

#include "engine/core/Log.h"
#include "engine/input/InputState.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/TimeState.h"
#include "game/shell/ShellCalls.h"
#include "game/shell/PressOnLevel.h"

namespace game {

using namespace engine;

void MoveBall::Start() {
  rb = Ref<Rigidbody2D>(GetComponent<Rigidbody2D>());
  if (!rb) {
    LogWarning(name() + ": MoveBall needs a Rigidbody2D on its object, so it cannot be moved");
    return;
  }
  rb->SetInterpolation(RigidbodyInterpolation2D::Interpolate);
  rb->SetCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
}

Vector2 MoveBall::BodyPosition() const {
  return rb ? rb->position() : Vector2(transform().position().x, transform().position().y);
}

Vector3 MoveBall::GetInputWorldPosition() const {
  const InputState& input = Input();
  const Camera* camera = Camera::main();
  if (input.touchCount() == 0 || !camera) {
    const Vector2 body = BodyPosition();
    return Vector3(body.x, body.y, 0.0f);
  }
  const Vector2 touch = input.GetTouch(0).position;
  // The depth passed is the camera's distance from z = 0: a camera at z = -10 gives 10.
  return camera->ScreenToWorldPoint(Vector3(touch.x, touch.y, -camera->transform().position().z));
}

// Looks through every collider under the point, so one lying over the ball can't hide it from the
// press.
bool MoveBall::PressedOnThisBall(Vector3 point) const {
  for (const Collider2D* hit : Physics2D::OverlapPointAll(Vector2(point.x, point.y))) {
    if (&hit->gameObject() == &gameObject()) return true;
  }
  return false;
}

void MoveBall::Update() {
  Rigidbody2D* body = rb.Get();
  if (!body) return;
  const InputState& input = Input();
  // A release is never missed, or the drag would go on after the pause with no finger on the
  // ball: one during the pause ends the drag without its throw, so the ball just drops.
  if (input.GetMouseButtonUp(0) && isDragging) {
    isDragging = false;
    // Release comes first in the condition so that drag_ is let go even while input is stopped.
    const bool thrown = drag_.Release() == PausableDrag::Ending::Dropped && !LevelInputStopped();
    body->SetVelocity(thrown ? currentVelocity * kThrowFactor : Vector2::zero());
  }
  if (LevelInputStopped()) return;
  if (PointerPressedOnLevel()) {
    const Vector3 point = GetInputWorldPosition();
    if (PressedOnThisBall(point) && drag_.Press(transform())) {
      isDragging = true;
      const Vector2 at = body->position();
      // Keeps the ball from jumping to the finger: a body at (2, 1) pressed at (2.3, 1.1) stores
      // (-0.3, -0.1), so a finger at (3, 2) aims it at (2.7, 1.9).
      offset = Vector3(at.x - point.x, at.y - point.y, 0.0f);
      lastFramePosition = at;
      currentVelocity = Vector2::zero();
      body->SetVelocity(Vector2::zero());
    }
  }
  if (!isDragging) return;
  const Vector3 point = GetInputWorldPosition();
  Vector2 target(point.x + offset.x, point.y + offset.y);
  const Vector2 step = target - body->position();
  // The cap counts from where the body really is, so a blocked ball's target stays within reach of
  // it.
  if (step.magnitude() > maxMovePerFrame) target = body->position() + step.normalized() * maxMovePerFrame;
  // Measured between capped targets, which bounds the throw too: 0.5 units in 0.02 s is 25
  // units/s, thrown at 17.5. A zero-length frame keeps the old value instead of dividing by zero.
  if (const float frame = Time().deltaTime; frame > 0.0f) currentVelocity = (target - lastFramePosition) / frame;
  lastFramePosition = target;
  body->MovePosition(target);
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<MoveBall>("MoveBall")
                                               .Base<Behaviour>()
                                               .Field("maxMovePerFrame", &MoveBall::maxMovePerFrame);
}  // namespace

}  // namespace game
