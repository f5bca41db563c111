/*
 * Carries one draggable piece from idle to eaten. Update runs the idle clock that starts the
 * wobble and glow, and moves the piece while isDragging is set. OnMouseDown and OnMouseUp open and
 * close that carry through drag_, whose verdict leads to a return, a miss or Eat. Eat hides the
 * object at once and leaves GetKey to a delayed call. It also sets isPlaced and isDone, which are
 * not cleared here, so an eaten piece takes no further press or update.
 */
#include "game/levels/doll_sorting/Lv20_Socola.h"

#include "engine/core/Log.h"
#include "engine/core/Vector2.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/TimeState.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/doll_sorting/Lv20_GameManagere.h"
#include "game/levels/doll_sorting/Lv20_Key.h"
#include "game/levels/doll_sorting/Lv20_Move.h"
#include "game/mechanics/DragAndInteract.h"
#include "game/shell/ShellCalls.h"

namespace game {

using namespace engine;

namespace {
Vector2 Flat(const Vector3& point) { return Vector2(point.x, point.y); }
}  // namespace

void Lv20_Socola::Start() {
  // This pose is the rest that StopShake restores and the home that a miss over a doll slides back
  // to, wherever the chocolate has been dropped since.
  originalRotation = transform().rotation();
  startPos = transform().position();
  rb_ = Ref<Rigidbody2D>(GetComponent<Rigidbody2D>());
  col_ = Ref<Collider2D>(GetComponent<Collider2D>());
  Glow();  // a missing glow is told at once
}

SpriteRenderer* Lv20_Socola::Glow() {
  // Looked up afresh on each call, so callers must handle null every time.
  SpriteRenderer* glow = flashHintObject ? flashHintObject->GetComponent<SpriteRenderer>() : nullptr;
  if (!glow && !warnedNoGlow_) {
    LogError(name() + ": flashHintObject with a sprite is not set, so the chocolate shows no glow");
    warnedNoGlow_ = true;
  }
  return glow;
}

void Lv20_Socola::Update() {
  if (IsLevelPaused() || isDone) return;
  idleTimer += Time().deltaTime;
  // The timer is not reset while held: with a threshold of 5, a 6 s carry that misses leaves it at
  // 6, and the next unpaused Update starts the wobble.
  if (idleTimer >= idleThreshold && !isDragging) {
    idleTimer = 0.0f;
    StartShake();
  }
  if (isDragging && drag_.Drag()) {
    const Vector3 pointer = PointerWorldPosition(transform());
    transform().SetPosition(Vector3(pointer.x + offset.x, pointer.y + offset.y, offset.z));
  }
}

void Lv20_Socola::StartShake() {
  // The idle timer comes round again while the wobble runs; this keeps a second tween from
  // stacking on the first.
  if (shakeTween_.IsActive()) return;
  const Vector3 rest = originalRotation.eulerAngles();
  shakeTween_ = Tween::Rotate(transform(), Vector3(rest.x, rest.y, rest.z + kWobbleDegrees), kWobbleSeconds)
                    .SetEase(Ease::InOutSine)
                    .SetLoops(TweenNode::kInfiniteLoops, LoopType::Yoyo);
  if (Glow() && !flashCoroutine_) flashCoroutine_ = StartCoroutine(FlashEffect());
}

Routine Lv20_Socola::FlashEffect() {
  // Fades to 0 first, then 1, then 0 again, waiting out each fade. The loop ends by itself only
  // when the glow is lost, and clearing the handle then lets StartShake begin a new one.
  for (float alpha = 0.0f; SpriteRenderer* glow = Glow(); alpha = 1.0f - alpha) {
    Tween::Fade(*glow, alpha, kFlashSeconds).SetEase(Ease::InOutSine);
    co_await WaitForSeconds(kFlashSeconds);
  }
  flashCoroutine_ = {};
}

void Lv20_Socola::StopShake() {
  if (shakeTween_.IsActive()) {
    // Kill stops the turn mid-swing, so the rest rotation is put back by hand.
    shakeTween_.Kill();
    transform().SetRotation(originalRotation);
  }
  if (flashCoroutine_) StopCoroutine(flashCoroutine_);
  flashCoroutine_ = {};
  if (SpriteRenderer* glow = Glow()) {
    // The running fade must go first, or it would write its own alpha over the 0.
    Tween::KillAll(*glow);
    glow->color.a = 0.0f;
  }
}

void Lv20_Socola::OnMouseDown() {
  if (isPlaced || !drag_.Press(transform())) return;
  isDragging = true;
  StopShake();
  idleTimer = 0.0f;
  const Vector3 here = transform().position();
  const Vector3 pointer = PointerWorldPosition(transform());
  // Keeps the grip: with dragOffsetY 0, a chocolate at x 2 pressed at 1.5 gets offset 0.5, so a
  // pointer at 3 puts it at 3.5. The z is the depth itself, not a difference.
  offset = Vector3(here.x - pointer.x, here.y - pointer.y + dragOffsetY, here.z);
  Tween::Scale(transform(), zoomMax, kZoomSeconds).SetEase(Ease::OutBack);
  PlaySfx(kPickUpSound);
}

void Lv20_Socola::OnMouseUp() {
  const PausableDrag::Ending ending = drag_.Release();
  if (ending == PausableDrag::Ending::NotHeld) return;
  isDragging = false;
  StopShake();
  if (ending == PausableDrag::Ending::Cancelled) {
    drag_.ReturnToRest(transform());
    return;
  }
  const Vector2 here = Flat(transform().position());
  // Strictly less: with 0.5, a drop 0.3 off on both axes (about 0.42) is eaten, and one 0.4 off on
  // both (about 0.57) is a miss.
  if (targetSlot && Vector2::Distance(here, Flat(targetSlot->position())) < snapDistance) {
    Eat();
  } else {
    // Its own collider lies at this point too, so it is left out of the test.
    if (DollLiesAt(here, col_.Get())) Tween::Move(transform(), startPos, kHomeSeconds).SetEase(Ease::OutBack);
    PlaySfx(kMissSound);
  }
  Tween::Scale(transform(), zoomMin, kZoomSeconds).SetEase(Ease::InBack);
}

// Needs a targetSlot, which OnMouseUp has checked. The win check comes last, when the flags are
// set and the chocolate is hidden.
void Lv20_Socola::Eat() {
  PlaySfx(kEatSound);
  if (rb_) {
    rb_->SetBodyType(RigidbodyType2D::Kinematic);
    rb_->SetConstraints(RigidbodyConstraints2D::FreezePosition);
  }
  transform().SetPosition(targetSlot->position());
  Lv20_GameManagere* manager = Lv20_GameManagere::Instance();
  if (manager && manager->mokri_1) manager->mokri_1->SetAnimation(0, "eat", false);
  Invoke("GetKey", kKeyDelaySeconds);  // goes on while the chocolate is hidden
  isPlaced = true;
  isDone = true;
  if (col_) col_->SetEnabled(false);
  gameObject().SetActive(false);
  if (manager) manager->CheckWinCondition();
}

void Lv20_Socola::GetKey() {
  PlaySfx(kKeySound);
  Lv20_Key* key = targetSlot ? targetSlot->GetComponent<Lv20_Key>() : nullptr;
  if (key) {
    key->KeyAppear();
  } else {
    LogError(name() + ": targetSlot carries no Lv20_Key, so no key shows up");
  }
}

namespace {
// Eat schedules GetKey by this string, so the two must stay the same.
[[maybe_unused]] const auto registration = RegisterType<Lv20_Socola>("Lv20_Socola")
                                               .Base<Behaviour>()
                                               .Field("targetSlot", &Lv20_Socola::targetSlot)
                                               .Field("snapDistance", &Lv20_Socola::snapDistance)
                                               .Field("zoomMax", &Lv20_Socola::zoomMax)
                                               .Field("zoomMin", &Lv20_Socola::zoomMin)
                                               .Field("dragOffsetY", &Lv20_Socola::dragOffsetY)
                                               .Field("idleThreshold", &Lv20_Socola::idleThreshold)
                                               .Field("flashHintObject", &Lv20_Socola::flashHintObject)
                                               .Method("GetKey", &Lv20_Socola::GetKey);
}  // namespace

}  // namespace game
