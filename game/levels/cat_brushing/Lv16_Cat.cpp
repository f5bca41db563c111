/*
 * Answers the drag hooks of its base for the cat. While the cat is dragged, each move raises its
 * draw order and grows it; the release measures the distance to the target and either locks the
 * cat in place or sends it back tilted. A good release ends in Placed, which runs when the glide
 * completes and hands the level over to the brush. The scale tween is kept in one handle, so each
 * hook stops the former one before it starts its own.
 */
#include "game/levels/cat_brushing/Lv16_Cat.h"

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/shell/GameStateChecker.h"
#include "game/shell/ShellCalls.h"

namespace game {

using namespace engine;

void Lv16_Cat::Awake() { sprite = Ref<SpriteRenderer>(GetComponent<SpriteRenderer>()); }

void Lv16_Cat::SetOrder(int order) {
  if (sprite) sprite->sortingOrder = order;
}

void Lv16_Cat::InteractOnMouseMove() {
  transform().SetEulerAngles(Vector3::zero());
  SetOrder(kHeldOrder);
  scaleTween.Kill();
  scaleTween = Tween::Scale(transform(), originalScale * kHeldScale, kScaleSeconds).SetEase(Ease::OutBack);
}

void Lv16_Cat::InteractOnMouseUp() {
  scaleTween.Kill();
  scaleTween = Tween::Scale(transform(), originalScale, kScaleSeconds).SetEase(Ease::InBack);
  // The distance counts z as well and must be strictly smaller: with the default 0.75, an offset
  // of 0.6 in x and 0.8 in z measures 1.0 and misses.
  if (!correctPosition) {
    LogWarning(name() + ": Lv16_Cat has no correctPosition set, so it cannot be placed");
  } else if (Vector3::Distance(transform().position(), correctPosition->position()) < snapThreshold) {
    isPlacedCorrectly = true;
    if (Collider2D* own = GetComponent<Collider2D>()) own->SetEnabled(false);
    // Every running tween of the cat stops, its shrink too: it shrinks back while it glides in,
    // so it never stays enlarged on its spot.
    Tween::KillAll(transform());
    scaleTween = Tween::Scale(transform(), originalScale, kScaleSeconds).SetEase(Ease::InBack);
    Tween::Move(transform(), correctPosition->position(), kSnapSeconds)
        .SetEase(Ease::OutBack)
        .OnComplete([self = Ref<Lv16_Cat>(this)] {
          // The Ref is tested because the cat may be destroyed before the glide ends.
          if (self) self->Placed();
        });
    return;
  }
  // Reached on a miss and also without a target, so the cat goes home in both cases.
  transform().SetEulerAngles(Vector3(0.0f, 0.0f, kMissTilt));
  SetOrder(kMissedOrder);
  Tween::Move(transform(), startPosition, kMissReturnSeconds).SetEase(Ease::InBack);
}

void Lv16_Cat::Placed() {
  transform().SetEulerAngles(Vector3::zero());
  SetOrder(kPlacedOrder);
  PlaySfx(kPlacedSound);
  if (GameStateChecker* keeper = GameStateChecker::Instance()) keeper->EffectCorrect(transform(), kEffectOrder, kEffectScale);
  if (cayCha) cayCha->SetEnabled(true);
  if (handGuideClean) handGuideClean->SetActive(true);
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv16_Cat>("Lv16_Cat")
                                               .Base<DragAndInteract>()
                                               .Field("correctPosition", &Lv16_Cat::correctPosition)
                                               .Field("snapThreshold", &Lv16_Cat::snapThreshold)
                                               .Field("cayCha", &Lv16_Cat::cayCha)
                                               .Field("handGuideClean", &Lv16_Cat::handGuideClean);
}  // namespace

}  // namespace game
