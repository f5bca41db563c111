/*
 * Takes a piece through press, carry and release, leaving its kind to supply the nearness test,
 * the released order and the settling move. PointerCarry decides whether a press or release
 * counts, and a successful release runs Snap, which locks the piece before the manager looks at
 * it.
 */
#include "game/levels/snowman/Lv13_Piece.h"

#include <limits>

#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/snowman/Lv13_GameManagere.h"
#include "game/shell/ShellCalls.h"

namespace game {

using namespace engine;

void Lv13_Piece::Awake() {
  transform().SetRotation(Quaternion::identity());
  spriteRenderer_ = Ref<SpriteRenderer>(GetComponent<SpriteRenderer>());
  rb_ = Ref<Rigidbody2D>(GetComponent<Rigidbody2D>());
  col2D_ = Ref<Collider2D>(GetComponent<Collider2D>());
}

void Lv13_Piece::OnMouseDown() {
  // isPlaced is tested first, so a placed piece never begins a carry.
  if (isPlaced || !carry_.Press(transform(), dragOffsetY)) return;
  SetSortingOrder(kCarriedOrder);
  Tween::Scale(transform(), zoomMax, kZoomSeconds).SetEase(Ease::OutBack);
  PlaySfx(kPickUpSound);
}

void Lv13_Piece::OnMouseDrag() {
  if (!isDone) carry_.Follow(transform());
}

void Lv13_Piece::OnMouseUp() {
  // When Drop returns false the release is ignored: no sound, no change of order and no shrinking.
  if (!carry_.Drop(transform())) return;
  SetSortingOrder(ReleasedOrder());
  if (IsNearPlace()) {
    Snap();
  } else {
    PlaySfx(kMissSound);
  }
  Tween::Scale(transform(), zoomMin, kZoomSeconds).SetEase(Ease::InBack);
}

void Lv13_Piece::Snap() {
  PlaySfx(kSnapSound);
  HoldInPlace(rb_.Get());
  SettleOnPlace();
  // Both flags must be set before the manager is called below, since its check reads isDone and
  // would miss this piece.
  isPlaced = true;
  isDone = true;
  if (col2D_) col2D_->SetEnabled(false);
  if (Lv13_GameManagere* manager = Lv13_GameManagere::Instance()) manager->CheckWinCondition();
}

float Lv13_Piece::DistanceTo(const Ref<Transform>& point) const {
  // Infinity fails any "less than snapDistance" test, so a glove without its targetSlot never
  // snaps, and its SettleOnPlace does not reach the unset slot. The glove's comparison is strict:
  // with snapDistance 0.5, a distance of exactly 0.5 is a miss.
  if (!point) return std::numeric_limits<float>::infinity();
  const Vector3 here = transform().position();
  const Vector3 there = point->position();
  return Vector2::Distance(Vector2(here.x, here.y), Vector2(there.x, there.y));
}

void Lv13_Piece::SetSortingOrder(int order) {
  if (spriteRenderer_) spriteRenderer_->sortingOrder = order;
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv13_Piece>("Lv13_Piece")
                                               .Base<Behaviour>()
                                               .Field("targetSlot", &Lv13_Piece::targetSlot)
                                               .Field("snapDistance", &Lv13_Piece::snapDistance)
                                               .Field("zoomMax", &Lv13_Piece::zoomMax)
                                               .Field("zoomMin", &Lv13_Piece::zoomMin)
                                               .Field("dragOffsetY", &Lv13_Piece::dragOffsetY);
}  // namespace

}  // namespace game
