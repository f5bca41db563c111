/*
 * Moves one puzzle piece through press, drag and release, and plays its hint wiggle. A release
 * either misses, leaving the piece free to be taken again, or calls Place, which locks it and
 * animates it onto its spot. Lv22_PuzzleManager reads isPlacedCorrectly to find the end of the
 * puzzle and calls EffectVibrate for hints, while dragging resets that manager's timer.
 */
#include "game/levels/jigsaw_stage/Lv22_Puzzle.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/jigsaw_stage/Lv22_PuzzleManager.h"
#include "game/shell/ShellCalls.h"
#include "game/shell/GameStateChecker.h"

namespace game {

using namespace engine;

namespace {
// The sorting order the next pressed piece takes, kept per play of the level.
struct PressOrder {
  // Presses take 100, 101, 102 and so on, which keeps a held piece above placed ones at the
  // default sortOther of 40.
  int next = Lv22_Puzzle::kFirstPressOrder;
};
constexpr float kJumpSeconds = 0.3f;
constexpr float kJumpScale = 1.2f;
constexpr float kSettleSeconds = 0.15f;
constexpr float kShakeSeconds = 0.1f;
constexpr int kShakeLoops = 6;
constexpr float kPulseSeconds = 0.15f;
constexpr int kPulseLoops = 3;
constexpr float kPulseScale = 1.1f;

}  // namespace

void Lv22_Puzzle::Awake() {
  sprite = GetComponent<SpriteRenderer>();
  // The piece must sit under its manager in the hierarchy, or its drags do not hold back the
  // hints.
  lv22_PuzzleManager = GetComponentInParent<Lv22_PuzzleManager>();
  if (!correctPosition) LogWarning(name() + ": Lv22_Puzzle has no correctPosition (its spot) set in the scene, so it never snaps");
}

Vector3 Lv22_Puzzle::GetMouseWorldPosition() const {
  const Vector3 pointer = GetMouseWorldPos();
  // The bounds apply to the pointer, before the offset is added: with maxY 5 and an offset of 0.3
  // the piece itself can reach y 5.3.
  return Vector3(Mathf::Clamp(pointer.x, minX, maxX), Mathf::Clamp(pointer.y, minY, maxY), 0.0f);
}

void Lv22_Puzzle::InteractOnMouseDown() {
  if (SpriteRenderer* own = sprite.Get()) own->sortingOrder = gameObject().scene()->State<PressOrder>().next++;
}

void Lv22_Puzzle::InteractOnMouseMove() {
  // Clears the tilt left by an earlier miss.
  transform().SetRotation(Quaternion::identity());
  const Vector3 at = GetMouseWorldPosition();
  transform().SetPosition(Vector3(at.x + offsetVector3.x, at.y + offsetVector3.y, offsetVector3.z));
  if (Lv22_PuzzleManager* manager = lv22_PuzzleManager.Get()) manager->vibrateTimer = 0.0f;
}

void Lv22_Puzzle::InteractOnMouseUp() {
  const Transform* spot = correctPosition.Get();
  // A distance of exactly snapThreshold is a miss, and so is a piece without a spot. The distance
  // includes z, so offsetVector3.z should lie close to the depth of the spot.
  if (spot && Vector3::Distance(transform().position(), spot->position()) < snapThreshold) {
    Place();
    return;
  }
  transform().SetRotation(Quaternion::Euler(0.0f, 0.0f, kMissTiltDegrees));
  PlaySfx(kMissSound);
}

void Lv22_Puzzle::Place() {
  if (GameStateChecker* keeper = GameStateChecker::Instance()) keeper->KillHightlightHint();
  // Switched off before the jump starts, so the piece cannot be grabbed in flight. Nothing here
  // switches them on again.
  for (Collider2D* collider : gameObject().GetComponents<Collider2D>()) collider->SetEnabled(false);
  // Move and growth run together for 0.3 s, then the piece shrinks back for 0.15 s, 0.45 s in all.
  // The caller has already checked that correctPosition is set.
  Sequence::Create()
      .Append(Tween::Move(transform(), correctPosition->position(), kJumpSeconds).SetEase(Ease::OutBack))
      .Join(Tween::Scale(transform(), originalScale * kJumpScale, kJumpSeconds).SetEase(Ease::OutBack))
      .Append(Tween::Scale(transform(), originalScale, kSettleSeconds).SetEase(Ease::InBack))
      .SetTarget(&transform())
      .OnComplete([self = Ref<Lv22_Puzzle>(this)] {
        if (!self) return;
        // Set on landing, not on release, so the puzzle cannot complete while its last piece is
        // still in the air.
        self->isPlacedCorrectly = true;
        if (Transform* spot = self->correctPosition.Get()) spot->gameObject().SetActive(false);
        // Leaves the piece upright at exactly its original size, whatever the tweens ended on.
        self->transform().SetRotation(Quaternion::identity());
        self->transform().SetLocalScale(self->originalScale);
        if (SpriteRenderer* own = self->sprite.Get()) own->sortingOrder = self->sortOther;
        PlaySfx(kPlacedSound);
        if (GameStateChecker* keeper = GameStateChecker::Instance()) {
          keeper->EffectCorrect(self->transform(), kEffectOrder, kEffectScale);
        }
      });
}

void Lv22_Puzzle::EffectVibrate() {
  // The shake and the pulse differ in length, so both must be over before a new wiggle may start.
  if (vibrateTween.IsActive() || scaleTween.IsActive()) return;
  // A missed piece already lies at 10 degrees, the very angle the shake turns to, so without this
  // reset its shake would not show.
  transform().SetRotation(Quaternion::identity());
  transform().SetLocalScale(originalScale);
  vibrateTween = Tween::Rotate(transform(), Vector3(0.0f, 0.0f, kMissTiltDegrees), kShakeSeconds)
                     .SetEase(Ease::InOutSine)
                     .SetLoops(kShakeLoops, LoopType::Yoyo)
                     .OnComplete([self = Ref<Lv22_Puzzle>(this)] {
                       if (!self) return;
                       // Puts the piece back at rest whichever end of the swing the last loop
                       // stopped on; the scale tween below does the same.
                       self->transform().SetRotation(Quaternion::identity());
                       self->vibrateTween = TweenHandle();
                     });
  scaleTween = Tween::Scale(transform(), originalScale * kPulseScale, kPulseSeconds)
                   .SetEase(Ease::InOutSine)
                   .SetLoops(kPulseLoops, LoopType::Yoyo)
                   .OnComplete([self = Ref<Lv22_Puzzle>(this)] {
                     if (!self) return;
                     self->transform().SetLocalScale(self->originalScale);
                     self->scaleTween = TweenHandle();
                   });
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv22_Puzzle>("Lv22_Puzzle")
                                               .Base<DragAndInteract>()
                                               .Field("correctPosition", &Lv22_Puzzle::correctPosition)
                                               .Field("snapThreshold", &Lv22_Puzzle::snapThreshold)
                                               .Field("sortOther", &Lv22_Puzzle::sortOther)
                                               .Field("offsetVector3", &Lv22_Puzzle::offsetVector3)
                                               .Field("minX", &Lv22_Puzzle::minX)
                                               .Field("maxX", &Lv22_Puzzle::maxX)
                                               .Field("minY", &Lv22_Puzzle::minY)
                                               .Field("maxY", &Lv22_Puzzle::maxY);
}  // namespace

}  // namespace game
