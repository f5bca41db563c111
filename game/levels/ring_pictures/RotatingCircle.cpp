/*
 * Turns a ring with the finger by polling touch 0 each frame. A touch goes through TakeTouch when
 * it begins, Turn while it is held and LetGo when it ends, with isDragging marking that this ring
 * took it, since other rings read the same touch. lastMousePos carries the finger's point from one
 * turn to the next, and SnapRotation settles the ring after a normal release.
 */
#include "game/levels/ring_pictures/RotatingCircle.h"

#include "engine/core/Ease.h"
#include "engine/input/InputState.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/FrontMostSprite.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/levels/ring_pictures/RingAngles.h"
#include "game/mechanics/CirclingGesture.h"
#include "game/shell/ShellCalls.h"
#include "game/shell/GameStateChecker.h"

namespace game {

using namespace engine;

namespace {
Vector2 Flat(const Vector3& point) { return Vector2(point.x, point.y); }
}  // namespace

float RotatingCircle::Reading() const { return transform().eulerAngles().z; }

bool RotatingCircle::IsTopMostOrder(const Vector3& finger) const {
  const Collider2D* front = FrontMostSpriteAt(Flat(finger));
  // With no sprite under the finger the answer is false. Otherwise the front collider must sit on
  // this very object, so overlapping rings do not both take the touch.
  return front && &front->gameObject() == &gameObject();
}

void RotatingCircle::Update() {
  const InputState& input = Input();
  const Camera* camera = Camera::main();
  if (input.touchCount() == 0 || !camera) return;
  const Touch touch = input.GetTouch(0);
  const Vector3 finger = camera->ScreenToWorldPoint(Vector3(touch.position.x, touch.position.y, kFingerDepth));
  switch (touch.phase) {
    case TouchPhase::Began:
      TakeTouch(finger);
      break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      if (isDragging && drag_.Drag()) Turn(finger);
      break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      if (isDragging) LetGo();
      break;
  }
}

void RotatingCircle::TakeTouch(const Vector3& finger) {
  // Press is asked only when the ring is in front, so a touch on another ring does not reach this
  // ring's drag_.
  if (!IsTopMostOrder(finger) || !drag_.Press(transform())) return;
  lastMousePos = finger;
  isDragging = true;
  // The kill must come before the new scale tween, which it would end as well.
  Tween::KillAll(transform());  // a snap still under way gives the ring back to the finger
  Tween::Scale(transform(), kHeldScale, kScaleSeconds).SetEase(Ease::OutBack).SetUpdate(true);
}

void RotatingCircle::Turn(const Vector3& finger) {
  const float swept = CirclingGesture::SweptAngle(Flat(transform().position()), Flat(lastMousePos), Flat(finger));
  // A sweep of 6 degrees turns the ring by 30, one step of the default grid.
  transform().Rotate(Vector3(0.0f, 0.0f, kSweepFactor * swept));
  lastMousePos = finger;
}

void RotatingCircle::LetGo() {
  isDragging = false;
  if (drag_.Release() == PausableDrag::Ending::Cancelled) {
    drag_.ReturnToRest(transform(), PausableDrag::Turn::AsNow);  // the player's turn stays, unsnapped
    return;
  }
  Tween::Scale(transform(), 1.0f, kScaleSeconds).SetEase(Ease::OutBack).SetUpdate(true);
  SnapRotation();
}

void RotatingCircle::SnapRotation() {
  // With a step of 30, a reading of 347 gives 11.57, rounds to 12 and settles at 360, which locks;
  // 340 rounds to 11 and settles at 330, which does not. SnapTarget divides by rotationStep, so it
  // must not be 0.
  const float target = SnapTarget(Reading(), rotationStep);
  if (SnapsUpright(target)) {
    // Switched off before the snap tween starts, so the ring cannot be taken again during its last
    // 0.4 s.
    for (Collider2D* collider : gameObject().GetComponents<Collider2D>()) collider->SetEnabled(false);
    PlaySfx(kLockSound);
    if (GameStateChecker* keeper = GameStateChecker::Instance()) {
      keeper->EffectCorrect(transform(), kCorrectEffectLayer, kCorrectEffectScale);
    }
  }
  Tween::Rotate(transform(), Vector3(0.0f, 0.0f, target), kSnapSeconds).SetEase(Ease::OutCubic);
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<RotatingCircle>("RotatingCircle")
                                               .Base<Behaviour>()
                                               .Field("rotationStep", &RotatingCircle::rotationStep)
                                               .Method("SnapRotation", &RotatingCircle::SnapRotation);
}  // namespace

}  // namespace game
