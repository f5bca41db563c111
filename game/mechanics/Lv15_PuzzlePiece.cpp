/*
 * Runs a puzzle piece from one polled step a frame: CheckUpdate reads the pointer and may start,
 * continue or end a carry, and the float step then runs only if the piece is still free.
 * PausableDrag decides whether a press counts and how it ends, while isDragging, isFloatingObj and
 * isPlacedCorrectly decide which step may write the position. A release leads to a miss, a snap or
 * a return to rest. Tweens finish the movement later, so their callbacks hold Refs and test them
 * before use.
 */
#include "game/mechanics/Lv15_PuzzlePiece.h"

#include <cmath>
#include <numbers>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/runtime/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/FrontMostSprite.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "game/mechanics/DragAndInteract.h"
#include "game/shell/ShellCalls.h"
#include "game/shell/GameStateChecker.h"
#include "engine/input/InputState.h"

namespace game {

using namespace engine;

namespace {
// The sorting order the next picked-up piece takes, kept per play of the level.
struct PickUpOrder {
  int next = Lv15_PuzzlePiece::kFirstPickUpOrder;
};
constexpr float kPopSeconds = 0.15f;
constexpr float kTurnSeconds = 0.5f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kPictureSeconds = 0.4f;

}  // namespace

// startPosition has to be taken before the first float step, because FloatingObject overwrites the
// position from it. The random phase spans a full turn, so pieces with equal settings don't bob in
// step.
void Lv15_PuzzlePiece::Awake() {
  startPosition = transform().position();
  randomOffset = Random().Range(0.0f, 2.0f * std::numbers::pi_v<float>);
  sprite = GetComponent<SpriteRenderer>();
  if (sprite) sortSpriteDefault = sprite->sortingOrder;
  if (const Transform* slot = correctPosition.Get()) {
    spriteCorrectPos = slot->GetComponent<SpriteRenderer>();
  } else {
    LogWarning(name() + ": Lv15_PuzzlePiece has no correctPosition (its slot) set in the scene, so it never snaps");
  }
}

void Lv15_PuzzlePiece::Update() {
  // Input comes before the float: a piece picked up in this frame has already cleared
  // isFloatingObj and isn't pulled back to its bobbing path.
  CheckUpdate();
  if (isFloatingObj) FloatingObject();
}

void Lv15_PuzzlePiece::FloatingObject() {
  const float t = static_cast<float>(Time().time);
  // The position is worked out afresh from startPosition and never added to the last one, so it
  // can't drift. With the default amplitude of 0.5, a centre at y 2 keeps the piece between 1.5
  // and 2.5.
  transform().SetPosition(Vector3(startPosition.x + swayAmount * std::cos(t * swaySpeed + randomOffset),
                                  startPosition.y + amplitude * std::sin(t * frequency + randomOffset),
                                  startPosition.z));
}

void Lv15_PuzzlePiece::CheckUpdate() {
  const InputState& input = Input();
  // Refreshed before the tests below, since the pick test, the grip and the follow step all read
  // pointer_.
  pointer_ = PointerWorldPosition(transform());
  if (input.GetMouseButtonDown(0) && !isDragging && !isPlacedCorrectly && IsFrontMostUnderPointer()) {
    StartDragging();
  }
  // These are separate tests, not an else chain, so a press and release within one frame are both
  // handled. Follow runs before StopDragging, so the drop is judged at this frame's pointer.
  if (isDragging && carry_.Drag()) Follow();
  if (input.GetMouseButtonUp(0) && isDragging) StopDragging();
}

bool Lv15_PuzzlePiece::IsFrontMostUnderPointer() const {
  const Collider2D* hit = FrontMostSpriteAt(Vector2(pointer_));
  return hit && &hit->gameObject() == &gameObject();
}

void Lv15_PuzzlePiece::StartDragging() {
  // A refused press changes nothing on the piece, and isDragging stays false, so its later release
  // never reaches StopDragging.
  if (!carry_.Press(transform())) return;
  PlaySfx(kPickUpSound);
  isFloatingObj = false;
  if (Drag2DMobile* pan = drag2DMobile.Get()) pan->canDraggable = false;
  const Vector3 at = transform().position();
  // Only x and y are relative to the pointer; z is the depth Follow sets as it stands. Example:
  // piece at x 3, pointer at 2.5, clickOffset 0.2 gives 0.3, so the piece is carried at x 2.8
  // until the pointer moves.
  offset = Vector3(at.x - pointer_.x - clickOffset.x, at.y - pointer_.y - clickOffset.y, at.z - clickOffset.z);
  const int order = gameObject().scene()->State<PickUpOrder>().next++;
  for (SpriteRenderer* renderer : GetComponentsInChildren<SpriteRenderer>(true)) renderer->sortingOrder = order;
  isDragging = true;
  if (isRotation) {
    rotateTween_.Kill();
    rotateTween_ = Tween::Rotate(transform(), Vector3::zero(), kTurnSeconds).SetEase(Ease::OutBack).SetUpdate(true);
  }
  TweenScale(scaleOnMouseDown, Ease::OutBack);
}

void Lv15_PuzzlePiece::Follow() {
  // The pointer is clamped before the grip is added, so the piece itself may pass the bound by the
  // grip: pointer 25, bound 20 and offset 0.3 put it at 20.3.
  transform().SetPosition(Vector3(Mathf::Clamp(pointer_.x, minDragPosition.x, maxDragPosition.x) + offset.x,
                                  Mathf::Clamp(pointer_.y, minDragPosition.y, maxDragPosition.y) + offset.y, offset.z));
  if (const Transform* slot = correctPosition.Get()) {
    ShowHighlight(Vector3::Distance(transform().position(), slot->position()) < snapThreshold);
  }
}

void Lv15_PuzzlePiece::ShowHighlight(bool show) {
  if (SpriteRenderer* highlight = spriteCorrectPos.Get()) highlight->SetEnabled(show);
  // GetChild(0) is reached only when the slot has a child; a slot without one is valid.
  if (const Transform* slot = correctPosition.Get(); slot && slot->childCount() > 0) {
    slot->GetChild(0)->gameObject().SetActive(show);
  }
}

void Lv15_PuzzlePiece::StopDragging() {
  const PausableDrag::Ending ending = carry_.Release();
  if (ending == PausableDrag::Ending::NotHeld) return;
  isDragging = false;
  if (Drag2DMobile* pan = drag2DMobile.Get()) pan->canDraggable = true;
  // A cancelled carry leaves before startPosition is overwritten, so the spot where the finger let
  // go doesn't become the float's centre.
  if (ending == PausableDrag::Ending::Cancelled) {
    ReturnAfterCancelledCarry();
    return;
  }
  startPosition = transform().position();
  if (isRotation) {
    // A draw of 1 tilts the piece by -10 degrees, any other draw by +10.
    const float tilt = Random().Range(0, 2) == 1 ? -kMissTiltDegrees : kMissTiltDegrees;
    rotateTween_.Kill();
    rotateTween_ = Tween::Rotate(transform(), Vector3(0, 0, tilt), kTurnSeconds).SetEase(Ease::OutBack).SetUpdate(true);
  }
  TweenScale(1.0f, Ease::InOutCubic);
  const Transform* slot = correctPosition.Get();
  // Depth is left out, so a piece and slot on different z still match. A distance of exactly
  // snapThreshold counts as a miss.
  if (!slot || Vector2::Distance(Vector2(transform().position()), Vector2(slot->position())) >= snapThreshold) {
    PlaySfx(kMissSound);
    isFloatingObj = true;
    return;
  }
  Snap();
}

// Dereferences correctPosition unchecked: StopDragging calls this only after finding the slot.
// isFloatingObj has been false since the pick-up, so the float doesn't fight the slide.
void Lv15_PuzzlePiece::Snap() {
  Transform& slot = *correctPosition;
  PlaySfx(kSnapSound);
  if (SpriteRenderer* own = sprite.Get()) own->sortingOrder = sortSpriteDefault;
  Tween::Move(transform(), slot.position(), kSlideSeconds).SetEase(Ease::OutQuad).OnComplete([self = Ref<Lv15_PuzzlePiece>(this)] {
    GameStateChecker* keeper = GameStateChecker::Instance();
    if (self && keeper) keeper->EffectCorrect(self->transform(), kEffectOrder, kEffectScale);
  });
  isPlacedCorrectly = true;
  // isPlacedCorrectly alone would only refuse another pick; with the collider off, the placed
  // piece also stops taking presses meant for what lies behind it.
  SetCollidersEnabled(gameObject(), false);
  // StopDragging has just started a tilt when isRotation is set. It is killed here so that the
  // piece ends upright in its slot.
  rotateTween_.Kill();
  rotateTween_ = Tween::Rotate(transform(), Vector3::zero(), kTurnSeconds).SetEase(Ease::OutBack).SetUpdate(true);
  if (SpriteRenderer* highlight = spriteCorrectPos.Get()) {
    highlight->SetEnabled(false);
  } else if (slot.GetComponent<MeshRenderer>()) {
    // Both moves end on the slot. This one takes 0.4 s against 0.3 s for the slide, so the burst
    // is asked for while the piece is still active, and only then does the picture replace it.
    Tween::Move(transform(), slot.position(), kPictureSeconds)
        .SetEase(Ease::OutQuad)
        .OnComplete([self = Ref<Lv15_PuzzlePiece>(this), slotRef = Ref<Transform>(&slot)] {
          Transform* placed = slotRef.Get();
          if (!self || !placed) return;
          if (MeshRenderer* picture = placed->GetComponent<MeshRenderer>()) picture->SetEnabled(true);
          if (placed->childCount() > 0) placed->GetChild(0)->gameObject().SetActive(false);
          self->gameObject().SetActive(false);
          PlaySfx(kPictureShownSound);
        });
  }
  // The listener is called at once, while the tweens still run. isPlacedCorrectly is already set,
  // so a listener that checks the pieces finds this one placed.
  if (PuzzlePieceListener* listener = GetComponentInParent<PuzzlePieceListener>()) {
    listener->CheckCorrectPiecesBeforeContinue();
  }
}

void Lv15_PuzzlePiece::ReturnAfterCancelledCarry() {
  // ReturnToRest starts its own scale tween, so a pick-up pop still running would compete with it
  // for the same scale.
  scaleTween_.Kill();
  // Floating resumes only when the way back is complete; earlier, FloatingObject would overwrite
  // the tweened position every frame.
  carry_.ReturnToRest(transform()).OnComplete([self = Ref<Lv15_PuzzlePiece>(this)] {
    if (self) self->isFloatingObj = true;
  });
}

void Lv15_PuzzlePiece::TweenScale(float to, Ease ease) {
  // A release less than 0.15 s after the press would otherwise leave the growing and the shrinking
  // tween running together.
  scaleTween_.Kill();
  scaleTween_ = Tween::Scale(transform(), to, kPopSeconds).SetEase(ease).SetUpdate(true);
}

namespace {
// Binds field names to members. The strings are separate from the C++ names (\"Drag2DMobile\" maps
// to drag2DMobile), so renaming a member must not change its string. Members not listed are
// runtime state.
[[maybe_unused]] const auto registration = RegisterType<Lv15_PuzzlePiece>("Lv15_PuzzlePiece")
                                               .Base<Behaviour>()
                                               .Field("correctPosition", &Lv15_PuzzlePiece::correctPosition)
                                               .Field("snapThreshold", &Lv15_PuzzlePiece::snapThreshold)
                                               .Field("Drag2DMobile", &Lv15_PuzzlePiece::drag2DMobile)
                                               .Field("amplitude", &Lv15_PuzzlePiece::amplitude)
                                               .Field("frequency", &Lv15_PuzzlePiece::frequency)
                                               .Field("swayAmount", &Lv15_PuzzlePiece::swayAmount)
                                               .Field("swaySpeed", &Lv15_PuzzlePiece::swaySpeed)
                                               .Field("minDragPosition", &Lv15_PuzzlePiece::minDragPosition)
                                               .Field("maxDragPosition", &Lv15_PuzzlePiece::maxDragPosition)
                                               .Field("isRotation", &Lv15_PuzzlePiece::isRotation)
                                               .Field("scaleOnMouseDown", &Lv15_PuzzlePiece::scaleOnMouseDown)
                                               .Field("clickOffset", &Lv15_PuzzlePiece::clickOffset);
}  // namespace

}  // namespace game
