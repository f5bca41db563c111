/*
 * Carries a cake piece with the pointer and settles it on release. Press, drag and release pass
 * through carry_, which decides whether a carry is under way; the release then asks PlaceToTake
 * for a place. TakePlace marks the piece done, takes over the place's picture, has the manager
 * check the cake and removes the place. The slide and its burst finish later, on their own.
 */
#include "game/levels/cake_pieces/Lv14_BanhKem.h"

#include <algorithm>
#include <optional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/cake_pieces/CakePlaces.h"
#include "game/levels/cake_pieces/Lv14_GameManagere.h"
#include "game/shell/ShellCalls.h"
#include "game/shell/GameStateChecker.h"

namespace game {

using namespace engine;

namespace {
// Drops z, so the drawing depth of a piece or place doesn't count in the snap distance.
Vector2 Flat(const Vector3& point) { return Vector2(point.x, point.y); }
}  // namespace

void Lv14_BanhKem::Awake() {
  spriteRenderer_ = Ref<SpriteRenderer>(GetComponent<SpriteRenderer>());
  rb_ = Ref<Rigidbody2D>(GetComponent<Rigidbody2D>());
  col_ = Ref<Collider2D>(GetComponent<Collider2D>());
}

void Lv14_BanhKem::OnMouseDown() {
  // isPlaced is tested first, so a placed piece never starts a new carry.
  if (isPlaced || !carry_.Press(transform(), dragOffsetY)) return;
  PlaySfx(kPickUpSound);
  SetSortingOrder(sortOtherDrag);
  Tween::Scale(transform(), zoomMax, kZoomSeconds).SetEase(Ease::OutBack).SetUpdate(true);
  Tween::Rotate(transform(), Vector3::zero(), kZoomSeconds).SetEase(Ease::OutBack).SetUpdate(true);
}

void Lv14_BanhKem::OnMouseDrag() {
  if (!isDone) carry_.Follow(transform());
}

void Lv14_BanhKem::OnMouseUp() {
  // A release without a carry to end stops here, with no sound, snap or shrink.
  if (!carry_.Drop(transform())) return;
  // Places used up by other pieces are dropped before the positions are read. It also keeps
  // `places` and targetSlots index for index, so the result can be used on either.
  std::erase_if(targetSlots, [](const Ref<Transform>& place) { return !place; });
  std::vector<std::optional<Vector2>> places;
  for (const Ref<Transform>& place : targetSlots) places.emplace_back(Flat(place->position()));
  if (const std::optional<size_t> taken = PlaceToTake(Flat(transform().position()), places, snapDistance)) {
    TakePlace(*targetSlots[*taken]);
  } else {
    PlaySfx(kMissSound);
  }
  // Runs for a hit and a miss alike, undoing the growth from the press.
  Tween::Scale(transform(), zoomMin, kZoomSeconds).SetEase(Ease::InBack);
}

void Lv14_BanhKem::TakePlace(Transform& place) {
  PlaySfx(kPlaceSound);
  HoldInPlace(rb_.Get());
  Tween::Move(transform(), place.position(), kSlideSeconds)
      .SetEase(Ease::OutQuad)
      .OnComplete([self = Ref<Lv14_BanhKem>(this)] {
        GameStateChecker* keeper = GameStateChecker::Instance();
        if (self && keeper) keeper->EffectCorrect(self->transform(), kEffectOrder, kEffectScale);
      });
  // Set at once and not when the slide ends, because CheckWinCondition below reads isDone; set
  // later, the last piece would not count.
  isPlaced = true;
  isDone = true;
  if (col_) col_->SetEnabled(false);
  SetSortingOrder(sortOtherDrog);
  place.gameObject().SetActive(false);
  const SpriteRenderer* finished = place.GetComponent<SpriteRenderer>();
  // The picture has to be copied while the place still exists.
  if (spriteRenderer_ && finished) spriteRenderer_->sprite = finished->sprite;
  if (Lv14_GameManagere* manager = Lv14_GameManagere::Instance()) manager->CheckWinCondition();
  // Comes last, since the lines above still use the place and its components.
  Destroy(&place.gameObject());
}

void Lv14_BanhKem::SetSortingOrder(int order) {
  if (spriteRenderer_) spriteRenderer_->sortingOrder = order;
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv14_BanhKem>("Lv14_BanhKem")
                                               .Base<Behaviour>()
                                               .Field("targetSlots", &Lv14_BanhKem::targetSlots)
                                               .Field("snapDistance", &Lv14_BanhKem::snapDistance)
                                               .Field("zoomMax", &Lv14_BanhKem::zoomMax)
                                               .Field("zoomMin", &Lv14_BanhKem::zoomMin)
                                               .Field("dragOffsetY", &Lv14_BanhKem::dragOffsetY)
                                               .Field("sortOtherDrag", &Lv14_BanhKem::sortOtherDrag)
                                               .Field("sortOtherDrog", &Lv14_BanhKem::sortOtherDrog);
}  // namespace

}  // namespace game
