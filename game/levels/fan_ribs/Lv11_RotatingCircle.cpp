/*
 * Turns a rib by finger and settles it on release. The collider that takes a press only starts the
 * search: OnMouseDown picks the front-most free rib, which may be another one, and records it in
 * the scene's RibBeingTurned. Update then moves only that rib, and OnMouseUp releases it through
 * the same record. Release either tweens the rib to its target or snaps it, and both ways to the
 * target end in Finish, which asks the fan for the next rib. state_ and the record must change
 * together, as StartDrag and ResetDragging do.
 */
#include "game/levels/fan_ribs/Lv11_RotatingCircle.h"

#include "engine/input/InputState.h"
#include "engine/physics/FrontMostSprite.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/fan_ribs/Lv11_CheckWin.h"
#include "game/mechanics/DragAndInteract.h"
#include "game/shell/ShellCalls.h"
#include "game/mechanics/PausableDrag.h"
#include "game/shell/GameStateChecker.h"

namespace game {

using namespace engine;

namespace {
bool TurningAllowed() {
  const Lv11_CheckWin* fan = Lv11_CheckWin::Instance();
  // With no fan checker in play, turning is allowed. The pause is a separate test that callers
  // make themselves.
  return !fan || fan->canRotation;
}

// The rib being turned, kept in the fan's scene: a new play starts with none.
struct RibBeingTurned {
  Ref<Lv11_RotatingCircle> rib;
};
}  // namespace

Lv11_RotatingCircle* Lv11_RotatingCircle::currentlyDragging(Scene& scene) { return scene.State<RibBeingTurned>().rib.Get(); }

Lv11_RotatingCircle* Lv11_RotatingCircle::DraggedRib() const { return currentlyDragging(*gameObject().scene()); }

void Lv11_RotatingCircle::SetCurrentlyDragging(Lv11_RotatingCircle* rib) {
  gameObject().scene()->State<RibBeingTurned>().rib = Ref<Lv11_RotatingCircle>(rib);
}

Lv11_RotatingCircle* Lv11_RotatingCircle::SelectTopMostObjectAtPosition(Vector2 worldPoint) {
  Collider2D* picked = FrontMostSpriteAt(worldPoint, LayerMask::kDefaultRaycastLayers, [](const Collider2D& hit) {
    const Lv11_RotatingCircle* rib = hit.GetComponent<Lv11_RotatingCircle>();
    // Ribs in other states are passed over, so a finished rib on top does not block a free one
    // below.
    return rib && rib->state_ == State::Free;
  });
  return picked ? picked->GetComponent<Lv11_RotatingCircle>() : nullptr;
}

void Lv11_RotatingCircle::Awake() {
  collider_ = Ref<Collider2D>(GetComponent<Collider2D>());
  spriteRenderer_ = Ref<SpriteRenderer>(GetComponent<SpriteRenderer>());
}

void Lv11_RotatingCircle::Start() {
  // The scene sets the starting state through the collider: on means Free, off or missing means
  // Locked.
  state_ = collider_ && collider_->enabled() ? State::Free : State::Locked;
  // A rib posed outside its limits is moved onto the nearest one: with the default 0 to 120, a
  // reading of 130 starts at 120.
  currentAngle = Mathf::Clamp(Reading(), minAngle, maxAngle);
  SetAngle(currentAngle);
}

float Lv11_RotatingCircle::Reading() const { return transform().localEulerAngles().z; }

void Lv11_RotatingCircle::SetAngle(float angle) { transform().SetLocalEulerAngles(Vector3(0.0f, 0.0f, angle)); }

// Compares the stored angle, while CheckCorrect reads the transform. The fan's win check uses
// CheckCorrect.
bool Lv11_RotatingCircle::isCorrect() const { return Mathf::Approximately(currentAngle, targetAngle); }

bool Lv11_RotatingCircle::CheckCorrect() const { return Mathf::Approximately(Reading(), targetAngle); }

void Lv11_RotatingCircle::Unlock() {
  // A rib already free, dragged or finished is left as it is, so a repeated unlock cannot reopen
  // it.
  if (state_ != State::Locked) return;
  state_ = State::Free;
  SetColliderEnabled(true);
}

void Lv11_RotatingCircle::OnMouseDown() {
  if (IsLevelPaused() || !TurningAllowed()) return;
  // Old drags end before the pick: a rib left in Dragged is not Free, so the search would skip it.
  if (Lv11_CheckWin* fan = Lv11_CheckWin::Instance()) fan->ResetAllDragging();
  if (Lv11_RotatingCircle* dragged = DraggedRib()) dragged->ResetDragging();
  const Vector2 finger = Vector2(PointerWorldPosition(transform()));
  if (Lv11_RotatingCircle* rib = SelectTopMostObjectAtPosition(finger)) rib->StartDrag(finger);
  PlaySfx(kPickUpSound);
}

void Lv11_RotatingCircle::StartDrag(Vector2 worldPoint) {
  state_ = State::Dragged;
  SetCurrentlyDragging(this);
  gesture_.Begin(worldPoint);
}

void Lv11_RotatingCircle::Update() {
  // All ribs run this, but only the one that is both in Dragged and on record in the scene goes
  // on.
  if (state_ != State::Dragged || DraggedRib() != this || IsLevelPaused() || !TurningAllowed()) return;
  if (!(Input().touchCount() > 0 || Input().GetMouseButton(0))) return;
  const float swept = gesture_.Sweep(Vector2(transform().position()), Vector2(PointerWorldPosition(transform())));
  // A sweep of 4 degrees at speed 5 adds 20, so a rib at 110 would reach 130 and is held at 120.
  // The excess is dropped, so turning back moves the rib at once.
  currentAngle = Mathf::Clamp(currentAngle + swept * rotationSpeed, minAngle, maxAngle);
  SetAngle(currentAngle);
}

void Lv11_RotatingCircle::OnMouseUp() {
  // The rib to release comes from the scene, because this callback may belong to a different rib.
  Lv11_RotatingCircle* dragged = DraggedRib();
  if (!dragged) return;
  if (IsLevelPaused()) {
    dragged->ResetDragging();
    return;
  }
  if (TurningAllowed()) dragged->Release();
}

void Lv11_RotatingCircle::ResetDragging() {
  // Only Dragged goes back to Free, so a call on a settling or finished rib leaves its state
  // alone.
  if (state_ == State::Dragged) state_ = State::Free;
  // Clears the record only if it names this rib; otherwise disabling one rib would end another's
  // drag.
  if (DraggedRib() == this) SetCurrentlyDragging(nullptr);
}

void Lv11_RotatingCircle::Release() {
  // Must come before the landing, which may set Settling; the record is then already empty for the
  // next press.
  ResetDragging();
  const RibLanding landing = LandReleasedRib(currentAngle, Limits());
  if (landing.settles) {
    state_ = State::Settling;
    // The collider goes off and the state is not Free, so the rib cannot be picked up during the
    // turn.
    SetColliderEnabled(false);
    settleTween_ = Tween::LocalRotate(transform(), Vector3(0.0f, 0.0f, targetAngle), kSettleSeconds)
                       .SetEase(Ease::OutBack)
                       .OnUpdate([self = Ref<Lv11_RotatingCircle>(this)] {
                         // Keeps currentAngle in step with the tween. The captured Ref is tested
                         // first because the rib may be gone by then.
                         if (self) self->currentAngle = self->Reading();
                       })
                       .OnComplete([self = Ref<Lv11_RotatingCircle>(this)] {
                         if (self) self->Finish();
                       });
    return;
  }
  currentAngle = landing.angle;
  SetAngle(currentAngle);
  // Reads the transform, so it has to follow SetAngle.
  if (CheckCorrect()) {
    Finish();
  } else {
    PlaySfx(kRibSound);
  }
}

void Lv11_RotatingCircle::Finish() {
  state_ = State::Finished;
  // Writes the exact target over what the tween or the snap left, so that CheckCorrect holds when
  // the fan polls.
  currentAngle = targetAngle;
  SetAngle(currentAngle);
  PlaySfx(kRibSound);
  PlaySfx(kCorrectSound);
  if (GameStateChecker* keeper = GameStateChecker::Instance()) keeper->EffectCorrect(transform(), kEffectLayer, kEffectScale);
  if (SpriteRenderer* sprite = spriteRenderer_.Get()) {
    sprite->sortingOrder -= kFinishedOrderDrop;
    sprite->color = Color::white();
  }
  SetColliderEnabled(false);
  // A finished rib cannot be picked again, so each rib moves the fan's unlock index on once.
  if (Lv11_CheckWin* fan = Lv11_CheckWin::Instance()) fan->UnlockNextWing();
}

// A rib disabled in mid-drag would otherwise stay on record as the one being turned.
void Lv11_RotatingCircle::OnDisable() { ResetDragging(); }

void Lv11_RotatingCircle::SetColliderEnabled(bool enabled) {
  if (Collider2D* collider = collider_.Get()) collider->SetEnabled(enabled);
}

namespace {
// currentAngle is not registered as a field; Start takes it from the rib's pose.
[[maybe_unused]] const auto registration = RegisterType<Lv11_RotatingCircle>("Lv11_RotatingCircle")
                                               .Base<Behaviour>()
                                               .Field("rotationStep", &Lv11_RotatingCircle::rotationStep)
                                               .Field("minAngle", &Lv11_RotatingCircle::minAngle)
                                               .Field("maxAngle", &Lv11_RotatingCircle::maxAngle)
                                               .Field("targetAngle", &Lv11_RotatingCircle::targetAngle)
                                               .Field("rotationSpeed", &Lv11_RotatingCircle::rotationSpeed);
}  // namespace

}  // namespace game
