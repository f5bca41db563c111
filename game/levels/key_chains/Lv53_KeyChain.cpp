/*
 * Takes one chain through press, drag and release, with isDraggingAllowed_ decided at the press
 * and obeyed by the two later hooks. The manager supplies the drawing order at pick-up. A landing
 * does not write to the slot: it asks the manager to re-read all slots when the slide ends.
 */
#include "game/levels/key_chains/Lv53_KeyChain.h"

#include <limits>

#include "engine/core/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/key_chains/Lv53_KeyChainManager.h"
#include "game/shell/ShellCalls.h"

namespace game {

using namespace engine;

namespace {
Vector2 Flat(const Vector3& point) { return Vector2(point.x, point.y); }
}  // namespace

void Lv53_KeyChain::Awake() {
  rb_ = Ref<Rigidbody2D>(GetComponent<Rigidbody2D>());
  spriteRenderer_ = Ref<SpriteRenderer>(GetComponentInChildren<SpriteRenderer>());
}

int Lv53_KeyChain::SortingOrder() const { return spriteRenderer_ ? spriteRenderer_->sortingOrder : 0; }

void Lv53_KeyChain::InteractOnMouseDown() {
  const int order = SortingOrder();
  for (Collider2D* hit : Physics2D::OverlapCircleAll(Flat(transform().position()), kCoverRadius, layerInteract)) {
    const Lv53_KeyChain* other = hit->GetComponent<Lv53_KeyChain>();
    // The query can return this chain's own collider, hence the identity test. Chains of equal
    // order do not block each other.
    if (other && other != this && other->SortingOrder() > order) {
      isDraggingAllowed_ = false;
      return;
    }
  }
  isDraggingAllowed_ = true;
  if (Lv53_KeyChainManager* manager = Lv53_KeyChainManager::Instance()) {
    // With sortOther at 10, this chain is drawn at 10 and the next one picked up at 11.
    if (spriteRenderer_) spriteRenderer_->sortingOrder = manager->sortOther;
    ++manager->sortOther;
  }
}

void Lv53_KeyChain::InteractOnMouseMove() {
  // Forces and gravity do not move a kinematic body, so they cannot pull the chain away from the
  // pointer.
  if (isDraggingAllowed_ && rb_) rb_->SetBodyType(RigidbodyType2D::Kinematic);
}

KeyType* Lv53_KeyChain::SlotInReach() const {
  const Vector2 here = Flat(transform().position());
  KeyType* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::max();
  // The radius is tested against colliders but the ranking uses slot centres, so a wide slot can
  // be in reach with its centre more than 1 away. On a tie the first hit stays.
  for (Collider2D* hit : Physics2D::OverlapCircleAll(here, kDropRadius, layerInteract)) {
    KeyType* slot = hit->GetComponent<KeyType>();
    if (!slot) continue;
    const float distance = Vector2::Distance(here, Flat(slot->transform().position()));
    if (distance < nearestDistance) {
      nearest = slot;
      nearestDistance = distance;
    }
  }
  return nearest;
}

void Lv53_KeyChain::InteractOnMouseUp() {
  if (!isDraggingAllowed_) return;
  KeyType* slot = SlotInReach();
  if (!slot) {
    PlaySfx(kMissSound);
    if (rb_) rb_->SetBodyType(RigidbodyType2D::Dynamic);
    return;
  }
  PlaySfx(kSnapSound);
  // Made static before the slide starts, so that physics does not move the chain while the tween
  // does.
  if (rb_) rb_->SetBodyType(RigidbodyType2D::Static);
  if (spriteRenderer_) spriteRenderer_->sortingOrder = kSlottedOrder;
  // The rows are re-read once the chain sits on the slot, so the move that completes them counts.
  Tween::Move(transform(), slot->transform().position(), kSnapSeconds).SetEase(Ease::OutQuad).OnComplete([] {
    // The manager is looked up when the slide ends, not captured at its start, so one that has
    // gone by then is skipped.
    if (Lv53_KeyChainManager* manager = Lv53_KeyChainManager::Instance()) manager->ResetTypeKey();
  });
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv53_KeyChain>("Lv53_KeyChain")
                                               .Base<DragAndInteract>()
                                               .Field("types", &Lv53_KeyChain::types)
                                               .Field("size", &Lv53_KeyChain::size);
}  // namespace

}  // namespace game
