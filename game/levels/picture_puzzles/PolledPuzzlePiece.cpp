/*
 * Drives a puzzle piece from polled mouse input: press, follow, then release into a snap, a miss
 * or a cancelled drag. carry_ does the carrying and tells how a drag ended, while the piece adds
 * turns, scaling, highlight and sounds. The manager gives out the sorting order at pick-up and is
 * asked for the win check after a snap. isDragging and isPlaced decide which steps Update may
 * take.
 */
#include "game/levels/picture_puzzles/PolledPuzzlePiece.h"

#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "engine/input/InputState.h"
#include "engine/physics/FrontMostSprite.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/picture_puzzles/PolledPuzzleManager.h"
#include "game/mechanics/DragAndInteract.h"
#include "game/shell/ShellCalls.h"
#include "game/shell/GameStateChecker.h"

namespace game {

using namespace engine;

void PolledPuzzlePiece::Start() {
  spriteRenderer = GetComponent<SpriteRenderer>();
  col = GetComponent<Collider2D>();
  if (!targetPosition) LogWarning(name() + ": the piece has no targetPosition (its outline) set in the scene, so it never snaps");
  // Asked in Start because the managers register themselves in Awake. The piece can still be
  // dragged after either warning.
  if (!Manager()) LogWarning(name() + ": no puzzle manager of this piece's kind in the scene, so the picture is never finished");
}

// The pointer position is taken first because the hit test reads it. Following comes before the
// release, so a drop is judged at this frame's position, and a press and release within one frame
// still go through all three steps.
void PolledPuzzlePiece::Update() {
  const InputState& input = Input();
  pointer_ = PointerWorldPosition(transform());
  if (input.GetMouseButtonDown(0) && !isDragging && !isPlaced && IsFrontMostUnderPointer()) StartDragging();
  if (isDragging) Follow();
  if (input.GetMouseButtonUp(0) && isDragging) StopDragging();
}

bool PolledPuzzlePiece::IsFrontMostUnderPointer() const {
  const Collider2D* hit = FrontMostSpriteAt(Vector2(pointer_));
  // Compares objects, not colliders, so a hit on any collider of this piece counts. Where pieces
  // overlap, just the front one starts a drag.
  return hit && &hit->gameObject() == &gameObject();
}

void PolledPuzzlePiece::StartDragging() {
  // A refused press changes nothing: no sound, no sorting order used up, and isDragging stays
  // false.
  if (!carry_.Press(transform())) return;
  PlaySfx(kPickUpSound);
  if (PolledPuzzleManager* manager = Manager(); manager && spriteRenderer) {
    spriteRenderer->sortingOrder = manager->TakeSortLayer();
  }
  isDragging = true;
  Turn(0.0f);
  ScaleTo(kHeldScale, Ease::OutBack);
}

void PolledPuzzlePiece::Follow() {
  carry_.Follow(transform(), minDragPosition, maxDragPosition);
  if (const Transform* outline = targetPosition.Get()) {
    ShowHighlight(Vector3::Distance(transform().position(), outline->position()) < snapDistance);
  }
}

// Switches the outline's renderer alone; its object stays active and keeps serving as the target
// position.
void PolledPuzzlePiece::ShowHighlight(bool show) {
  if (const Transform* outline = targetPosition.Get()) {
    if (SpriteRenderer* highlight = outline->GetComponent<SpriteRenderer>()) highlight->SetEnabled(show);
  }
}

void PolledPuzzlePiece::StopDragging() {
  const PausableDrag::Ending ending = carry_.Release();
  if (ending == PausableDrag::Ending::NotHeld) return;
  isDragging = false;
  if (ending == PausableDrag::Ending::Cancelled) {
    // The pick-up's scale tween is stopped first, so it cannot go on growing the piece after it
    // has been put back.
    scaleTween_.Kill();
    ShowHighlight(false);
    carry_.ReturnToRest(transform());
    return;
  }
  // The range's end is exclusive, so the draw is 0 or 1: 1 tilts by -kMissTiltDegrees, 0 by
  // +kMissTiltDegrees. On a hit, Snap replaces this turn with one to 0 right away.
  Turn(Random().Range(0, 2) == 1 ? -kMissTiltDegrees : kMissTiltDegrees);
  ScaleTo(1.0f, Ease::InOutCubic);
  const Transform* outline = targetPosition.Get();
  // Depth is left out of this distance, and a distance equal to snapDistance is a miss. Snap
  // relies on the outline test here, since it uses targetPosition unchecked.
  if (!outline || Vector2::Distance(Vector2(transform().position()), Vector2(outline->position())) >= snapDistance) {
    PlaySfx(kMissSound);
    return;
  }
  Snap();
}

void PolledPuzzlePiece::Snap() {
  PlaySfx(kSnapSound);
  if (spriteRenderer) spriteRenderer->sortingOrder = kPlacedOrder;
  if (col) col->SetEnabled(false);
  Turn(0.0f);
  // Has to be set before CheckWinCondition below, or the last piece would not count as placed.
  isPlaced = true;
  Tween::Move(transform(), targetPosition->position(), style_.moveSeconds)
      .SetEase(style_.moveEase)
      .OnComplete([self = Ref<PolledPuzzlePiece>(this)] {
        // The callback runs when the slide ends, and the piece may be gone by then.
        if (!self) return;
        if (GameStateChecker* keeper = GameStateChecker::Instance()) {
          keeper->EffectCorrect(self->transform(), self->style_.effectOrder, kEffectScale);
        }
        self->OnArrived();
      });
  // Does not wait for the slide: the last piece completes the picture, and is hidden with the
  // others, while its move has only just begun.
  if (PolledPuzzleManager* manager = Manager()) manager->CheckWinCondition();
  OnSlideStarted();
}

// Stopping the previous turn first keeps two tweens from writing the rotation at once, as when a
// hit starts the miss tilt and then straightens. ScaleTo does the same for the scale.
void PolledPuzzlePiece::Turn(float degrees) {
  turnTween_.Kill();
  turnTween_ = Tween::Rotate(transform(), Vector3(0.0f, 0.0f, degrees), kTurnSeconds).SetEase(Ease::OutBack).SetUpdate(true);
}

void PolledPuzzlePiece::ScaleTo(float scale, Ease ease) {
  scaleTween_.Kill();
  scaleTween_ = Tween::Scale(transform(), scale, kTurnSeconds).SetEase(ease).SetUpdate(true);
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<PolledPuzzlePiece>("PolledPuzzlePiece")
                                               .Base<Behaviour>()
                                               .Field("targetPosition", &PolledPuzzlePiece::targetPosition)
                                               .Field("snapDistance", &PolledPuzzlePiece::snapDistance)
                                               .Field("minDragPosition", &PolledPuzzlePiece::minDragPosition)
                                               .Field("maxDragPosition", &PolledPuzzlePiece::maxDragPosition);
}  // namespace

}  // namespace game
