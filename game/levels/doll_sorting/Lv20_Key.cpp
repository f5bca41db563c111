/*
 * Carries the key from its appearance to the opened door. KeyAppear shows it; presses and releases
 * move it until SitInLock sets isPlaced, and the next press runs Turn, which opens the
 * controller's door and starts its hints. Start must run before KeyAppear, since it fetches the
 * renderer and collider that KeyAppear switches on. The glow is a delayed coroutine plus two
 * endless tweens, which are stopped separately.
 */
#include "game/levels/doll_sorting/Lv20_Key.h"

#include "engine/core/Log.h"
#include "engine/core/Vector2.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/doll_sorting/Lv20_GameManagere.h"
#include "game/levels/doll_sorting/Lv20_Move.h"
#include "game/mechanics/DragAndInteract.h"
#include "game/shell/ShellCalls.h"

namespace game {

using namespace engine;

namespace {
Vector2 Flat(const Vector3& point) { return Vector2(point.x, point.y); }
constexpr Color kGlowHidden(1.0f, 1.0f, 1.0f, 0.0f);
}  // namespace

void Lv20_Key::Start() {
  startPos = transform().position();
  spriteRenderer_ = Ref<SpriteRenderer>(GetComponent<SpriteRenderer>());
  col_ = Ref<Collider2D>(GetComponent<Collider2D>());
  rb_ = Ref<Rigidbody2D>(GetComponent<Rigidbody2D>());
  if (SpriteRenderer* glow = flashHintObject ? flashHintObject->GetComponent<SpriteRenderer>() : nullptr) {
    flashRenderer_ = Ref<SpriteRenderer>(glow);
    glow->color = kGlowHidden;
    glow->transform().SetLocalScale(Vector3::one());
  }
}

void Lv20_Key::KeyAppear() {
  if (spriteRenderer_) spriteRenderer_->SetEnabled(true);
  if (col_) col_->SetEnabled(true);
  if (handGuide) handGuide->SetActive(true);
  const Lv20_GameManagere* manager = Lv20_GameManagere::Instance();
  if (Skeleton* character = manager ? manager->mokri_1.Get() : nullptr) {
    character->SetAnimation(0, "walk", true);
    // The goal is counted from the key, not from the character: with the key at x 2 it walks to x
    // -13.
    Tween::MoveX(character->transform(), transform().position().x - kWalkOff, kWalkSeconds).SetEase(Ease::Linear);
  }
  StartLoopEffectWithDelay();
}

// Replaces a wait still running, so quick misses do not pile up several pulses. It leaves running
// tweens alone; a caller that may have a pulse going calls StopAllEffects first.
void Lv20_Key::StartLoopEffectWithDelay() {
  LogInfo("ssssssssssssssssssssssssssssssssssssssssssssssssssssssssss");
  if (loopEffectCoroutine_) StopCoroutine(loopEffectCoroutine_);
  loopEffectCoroutine_ = StartCoroutine(LoopShakeAndFlashWithDelay());
}

Routine Lv20_Key::LoopShakeAndFlashWithDelay() {
  co_await WaitForSeconds(kGlowDelaySeconds);
  // Tested after the wait because the key may have been seated meanwhile, and a seated key gets no
  // pulse.
  if (SpriteRenderer* glow = flashRenderer_.Get(); glow && !isPlaced) {
    flashAlphaTween_ = Tween::Fade(*glow, 1.0f, kGlowSeconds)
                           .SetEase(Ease::InOutSine)
                           .SetLoops(TweenNode::kInfiniteLoops, LoopType::Yoyo);
    flashScaleTween_ = Tween::Scale(glow->transform(), kGlowScale, kGlowSeconds)
                           .SetEase(Ease::InOutSine)
                           .SetLoops(TweenNode::kInfiniteLoops, LoopType::Yoyo);
  }
}

void Lv20_Key::StopAllEffects() {
  // Killed before the reset, or the tweens would write their own colour and scale over it.
  flashAlphaTween_.Kill();
  flashScaleTween_.Kill();
  if (SpriteRenderer* glow = flashRenderer_.Get()) {
    glow->color = kGlowHidden;
    glow->transform().SetLocalScale(Vector3::zero());
  }
}

void Lv20_Key::Update() {
  // isPlaced is needed beside isDragging: the press that turns the key sets isDragging again, and
  // OnMouseUp returns before clearing it.
  if (isPlaced || !isDragging || !drag_.Drag()) return;
  const Vector3 pointer = PointerWorldPosition(transform());
  transform().SetPosition(Vector3(pointer.x + offset.x, pointer.y + offset.y, offset.z));
}

void Lv20_Key::OnMouseDown() {
  if (!drag_.Press(transform())) return;
  if (isPlaced) Turn();
  isDragging = true;
  const Vector3 here = transform().position();
  const Vector3 pointer = PointerWorldPosition(transform());
  // x and y keep the gap between finger and key, with dragOffsetY added on top; z is the key's own
  // depth, not a gap, and Update uses it as it is.
  offset = Vector3(here.x - pointer.x, here.y - pointer.y + dragOffsetY, here.z);
  Tween::Scale(transform(), zoomMax, kZoomSeconds).SetEase(Ease::OutBack);
  PlaySfx(kPickUpSound);
}

void Lv20_Key::Turn() {
  TakeSpriteOf(spriteKeyUnlock);
  Lv20_GameManagere* manager = Lv20_GameManagere::Instance();
  if (manager && manager->door) manager->door->SetAnimation(0, "open", false);
  // With the collider off the key gets no further press, so it turns once.
  if (col_) col_->SetEnabled(false);
  if (manager) {
    // Set before the call, as TryStartHintRoutine refuses while the door is closed.
    manager->isDoorOpen = true;
    manager->TryStartHintRoutine();
  }
  StopAllEffects();
}

void Lv20_Key::OnMouseUp() {
  const PausableDrag::Ending ending = drag_.Release();
  // The key in the lock takes no releases: turned, it stays popped in the lock.
  if (ending == PausableDrag::Ending::NotHeld || isDone) return;
  if (ending == PausableDrag::Ending::Cancelled) {
    isDragging = false;
    drag_.ReturnToRest(transform());
    return;
  }
  if (isDragging) {
    isDragging = false;
    const Vector2 here = Flat(transform().position());
    // The lock is tried before the dolls, so a doll lying over it does not send the key home. The
    // test is strict: with the default snapDistance, 0.49 snaps and 0.5 does not.
    if (targetSlot && Vector2::Distance(here, Flat(targetSlot->position())) < snapDistance) {
      SitInLock();
    } else if (DollLiesAt(here, col_.Get())) {
      Tween::Move(transform(), startPos, kHomeSeconds).SetEase(Ease::OutBack);
      PlaySfx(kMissSound);
    } else {
      PlaySfx(kMissSound);
      StopAllEffects();
      StartLoopEffectWithDelay();
    }
  }
  Tween::Scale(transform(), zoomMin, kZoomSeconds).SetEase(Ease::InBack);
}

// Needs targetSlot set, which OnMouseUp has tested. The body is made kinematic and frozen so that
// physics does not move the key off the lock.
void Lv20_Key::SitInLock() {
  if (handClick) handClick->SetActive(true);
  PlaySfx(kLockSound);
  if (rb_) {
    rb_->SetBodyType(RigidbodyType2D::Kinematic);
    rb_->SetConstraints(RigidbodyConstraints2D::FreezePosition);
  }
  transform().SetPosition(targetSlot->position());
  // isDone makes OnMouseUp ignore the outcome of later releases, while isPlaced stops Update from
  // moving the key and makes the next press call Turn.
  isDone = true;
  isPlaced = true;
  TakeSpriteOf(spriteKeyPrepareUnlock);
  StopAllEffects();
  StartLoopEffectWithDelay();
}

void Lv20_Key::TakeSpriteOf(const Ref<SpriteRenderer>& reference) {
  if (spriteRenderer_ && reference) spriteRenderer_->sprite = reference->sprite;
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv20_Key>("Lv20_Key")
                                               .Base<Behaviour>()
                                               .Field("targetSlot", &Lv20_Key::targetSlot)
                                               .Field("snapDistance", &Lv20_Key::snapDistance)
                                               .Field("zoomMax", &Lv20_Key::zoomMax)
                                               .Field("zoomMin", &Lv20_Key::zoomMin)
                                               .Field("dragOffsetY", &Lv20_Key::dragOffsetY)
                                               .Field("spriteKeyPrepareUnlock", &Lv20_Key::spriteKeyPrepareUnlock)
                                               .Field("spriteKeyUnlock", &Lv20_Key::spriteKeyUnlock)
                                               .Field("flashHintObject", &Lv20_Key::flashHintObject)
                                               .Field("handGuide", &Lv20_Key::handGuide)
                                               .Field("handClick", &Lv20_Key::handClick)
                                               .Method("KeyAppear", &Lv20_Key::KeyAppear);
}  // namespace

}  // namespace game
