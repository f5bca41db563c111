/*
 * Carries one item from press to worn and reports to the manager through shared state: the manager
 * polls isPlacedCorrectly, and PlayAnimSpine writes isSpawn, which the manager's next tap reads. A
 * release either snaps, which leads to PutOn and, on landing, to PlayAnimSpine, or misses and
 * leaves the item free to be pressed again. Partners read each other's flag, so the last of a
 * group to land is the one that completes it.
 */
#include "game/levels/princess/PuzzleWear.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/princess/PuzzleWearManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/GameStateChecker.h"
#include "game/shell/ShellCalls.h"

namespace game {

using namespace engine;

namespace {

constexpr float kPressScale = 1.1f;
constexpr float kPressSeconds = 0.15f;
constexpr float kJumpSeconds = 0.3f;
constexpr float kJumpScale = 1.2f;
constexpr float kSettleSeconds = 0.15f;

}  // namespace

void PuzzleWear::Awake() {
  sprite = GetComponent<SpriteRenderer>();
  puzzleWearManager = GetComponentInParent<PuzzleWearManager>();
  if (PuzzleWearManager* manager = puzzleWearManager.Get()) {
    skeletonAnimation = manager->skeletonController;
  } else {
    LogWarning(name() + ": PuzzleWear lies under no PuzzleWearManager, so the doll never wears it");
  }
  // Taken here because the manager's Start sets the items' scale to zero; an item that woke after
  // that would keep zero as its authored scale and vanish when pressed.
  originalScaleObject = transform().localScale();
  if (!correctPosition) LogWarning(name() + ": PuzzleWear has no correctPosition (its spot) set in the scene, so it never goes on");
  for (size_t i = 0; i < otherParts.size(); ++i) {
    if (!otherParts[i]) LogWarning(name() + ": partner " + std::to_string(i) + " is missing; the group is complete without it");
  }
}

void PuzzleWear::InteractOnMouseDown() { TweenScale(originalScaleObject * kPressScale, Ease::OutBack); }

void PuzzleWear::InteractOnMouseMove() {
  transform().SetRotation(Quaternion::identity());
  if (SpriteRenderer* own = sprite.Get()) own->sortingOrder = kDragOrder;
  const Vector3 pointer = GetMouseWorldPos();
  // The bounds hold the pointer, not the item: with the defaults, a pointer at y 25 is held at 20
  // and the item stands at 20.5.
  transform().SetPosition(Vector3(Mathf::Clamp(pointer.x, minDragPosition.x, maxDragPosition.x) + clickOffset.x,
                                  Mathf::Clamp(pointer.y, minDragPosition.y, maxDragPosition.y) + clickOffset.y,
                                  transform().position().z + clickOffset.z));
}

void PuzzleWear::InteractOnMouseUp() {
  const Transform* spot = correctPosition.Get();
  // The distance counts depth as well: with the threshold at 0.75 and a z gap of 0.45, the item
  // must be nearer than 0.6 in the plane.
  if (spot && Vector3::Distance(transform().position(), spot->position()) < snapThreshold) {
    PutOn();
    return;
  }
  TweenScale(originalScaleObject, Ease::InBack);
  transform().SetRotation(Quaternion::Euler(0.0f, 0.0f, kMissTiltDegrees));
  if (SpriteRenderer* own = sprite.Get()) own->sortingOrder = kDragOrder;
  PlaySfx(kMissSound);
}

// Needs correctPosition set, which InteractOnMouseUp has checked. The colliders go off first so
// the item can't be grabbed in mid-jump, and the press tween is killed because it would write the
// same scale as the jump.
void PuzzleWear::PutOn() {
  KillHintHighlight();
  SetCollidersEnabled(gameObject(), false);
  scaleTween_.Kill();
  Sequence::Create()
      .Append(Tween::Move(transform(), correctPosition->position(), kJumpSeconds).SetEase(Ease::OutBack))
      .Join(Tween::Scale(transform(), originalScaleObject * kJumpScale, kJumpSeconds).SetEase(Ease::OutBack))
      .Append(Tween::Scale(transform(), originalScaleObject, kSettleSeconds).SetEase(Ease::InBack))
      .SetTarget(&transform())
      .OnComplete([self = Ref<PuzzleWear>(this)] {
        if (!self) return;
        // Set on landing, 0.45 s after the jump starts (0.3 + 0.15), so the manager doesn't see a
        // finished outfit while the last item is still in the air.
        self->isPlacedCorrectly = true;
        SetCollidersEnabled(self->gameObject(), false);
        if (Transform* spot = self->correctPosition.Get()) spot->gameObject().SetActive(false);
        self->transform().SetRotation(Quaternion::identity());
        if (SpriteRenderer* own = self->sprite.Get()) own->SetEnabled(false);
        if (AudioManager* audio = AudioManager::Instance()) {
          audio->PlaySFX(kDressedSound);
          if (GameStateChecker* keeper = GameStateChecker::Instance()) {
            keeper->EffectCorrect(self->transform(), kEffectOrder, kEffectScale);
          }
        }
        self->PlayAnimSpine();
      });
}

// The flag starts from true, so an item without partners is a complete group by itself. Take
// partners A and B, with isAllowNextSpawn off on B: releasing B from the box shuts it, A landing
// first finds B not yet on and leaves isSpawn false, and B landing sets it and reopens the box if
// items are left.
void PuzzleWear::PlayAnimSpine() {
  allPartnersPlaced = true;
  for (const Ref<PuzzleWear>& partner : otherParts) {
    if (partner && !partner->isPlacedCorrectly) allPartnersPlaced = false;
  }
  PuzzleWearManager* manager = puzzleWearManager.Get();
  Skeleton* doll = skeletonAnimation.Get();
  if (allPartnersPlaced) {
    if (doll) doll->SetAnimation(1, AnimationIfAllPartnersPlaced, true);
    if (manager) manager->isSpawn = true;
  } else if (doll) {
    doll->SetAnimation(1, AnimationIfAlone, true);
  }
  if (doll) doll->SetAnimation(0, kHappyBlink, false);
  if (manager) manager->EffectAllowSpawn(manager->isSpawn);
}

void PuzzleWear::TweenScale(const Vector3& to, Ease ease) {
  // The handle holds one tween at a time; a release within 0.15 s of the press would otherwise
  // leave two tweens writing the scale.
  scaleTween_.Kill();
  scaleTween_ = Tween::Scale(transform(), to, kPressSeconds).SetEase(ease);
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<PuzzleWear>("PuzzleWear")
                                               .Base<DragAndInteract>()
                                               .Field("correctPosition", &PuzzleWear::correctPosition)
                                               .Field("snapThreshold", &PuzzleWear::snapThreshold)
                                               .Field("otherParts", &PuzzleWear::otherParts)
                                               .Field("AnimationIfAlone", &PuzzleWear::AnimationIfAlone)
                                               .Field("AnimationIfAllPartnersPlaced", &PuzzleWear::AnimationIfAllPartnersPlaced)
                                               .Field("isAllowNextSpawn", &PuzzleWear::isAllowNextSpawn)
                                               .Field("minDragPosition", &PuzzleWear::minDragPosition)
                                               .Field("maxDragPosition", &PuzzleWear::maxDragPosition)
                                               .Field("clickOffset", &PuzzleWear::clickOffset);
}  // namespace

}  // namespace game
