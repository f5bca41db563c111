/*
 * Carries one shoe from press to release and settles where it ends up. TryStartDrag records the
 * place, parent and grip that Drag and EndDrag rely on, and isDragging keeps those two from
 * running without it. The slot left behind is freed only once a new slot or the ground has
 * accepted the shoe, so a failed drop leaves the slot's record untouched.
 */
#include "game/levels/shoe_shelves/ShoeDrag.h"

#include "engine/input/InputState.h"
#include "engine/physics/FrontMostSprite.h"
#include "engine/physics/Physics2D.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/shoe_shelves/LayerManager.h"
#include "game/levels/shoe_shelves/ShoeSlot.h"
#include "game/mechanics/DragAndInteract.h"
#include "game/shell/ShellCalls.h"
#include "game/shell/PressOnLevel.h"

namespace game {

using namespace engine;

namespace {
Vector2 Flat(const Vector3& point) { return Vector2(point.x, point.y); }
}  // namespace

void ShoeDrag::Awake() {
  col_ = Ref<Collider2D>(GetComponent<Collider2D>());
  rb_ = Ref<Rigidbody2D>(GetComponent<Rigidbody2D>());
  spriteRenderer_ = Ref<SpriteRenderer>(GetComponent<SpriteRenderer>());
  // Kept once at the start, so a shoe picked up again in mid-shrink still grows from and returns
  // to its true size. Only x is read, as the tweens apply a single scale.
  scaleOriginal_ = transform().localScale().x;
}

void ShoeDrag::Update() {
  if (PointerPressedOnLevel()) TryStartDrag();
  if (!isDragging) return;
  if (Input().GetMouseButton(0)) Drag();
  if (Input().GetMouseButtonUp(0)) EndDrag();
}

void ShoeDrag::TryStartDrag() {
  const Collider2D* picked = FrontMostSpriteAt(Flat(PointerWorldPosition(transform())), LayerMask::kDefaultRaycastLayers,
                                               [](const Collider2D& hit) { return hit.GetComponent<ShoeDrag>() != nullptr; });
  // Every shoe makes this same query on a press, and only the one that was picked goes on, so one
  // press lifts one shoe.
  if (!picked || picked->GetComponent<ShoeDrag>() != this) return;
  const Vector3 here = transform().position();
  const Vector3 pointer = PointerWorldPosition(transform());
  originalPosition_ = here;
  originalParent_ = Ref<Transform>(transform().parent());
  // x and y are the grip's offset, but z is the shoe's own depth. A shoe at (2, 1, 0) gripped at
  // (1.5, 3) gives (0.5, -2, 0), and Drag uses that z unchanged.
  offset_ = Vector3(here.x - pointer.x, here.y - pointer.y, here.z);
  if (rb_) {
    rb_->SetVelocity(Vector2(0.0f, 0.0f));
    rb_->SetGravityScale(0.0f);
    rb_->SetBodyType(RigidbodyType2D::Kinematic);
  }
  isDragging = true;
  if (const LayerManager* manager = LayerManager::Instance()) SetSortingOrder(manager->sortOtherLayer);
  Tween::Scale(transform(), scaleOriginal_ + kGrowBy, kScaleSeconds).SetEase(Ease::OutBack);
}

void ShoeDrag::Drag() {
  const Vector3 pointer = PointerWorldPosition(transform());
  transform().SetPosition(Vector3(pointer.x + offset_.x, pointer.y + offset_.y, offset_.z));
  SetSortingOrder(kCarriedOrder);
}

void ShoeDrag::EndDrag() {
  isDragging = false;
  if (rb_) rb_->SetBodyType(RigidbodyType2D::Dynamic);
  // The order is used first and raised afterwards: from 20, this shoe is drawn at 20 and the next
  // one dropped at 21, above it.
  if (LayerManager* manager = LayerManager::Instance()) SetSortingOrder(manager->sortOtherLayer++);
  Tween::Scale(transform(), scaleOriginal_, kScaleSeconds).SetEase(Ease::InBack);

  for (Collider2D* hit : Physics2D::OverlapPointAll(Flat(transform().position()))) {
    // The shoe's own collider lies under its own position, so it is left out.
    if (hit == col_.Get()) continue;
    if (hit->gameObject().CompareTag(ShoeSlot::kTag)) {
      ShoeSlot* slot = hit->GetComponent<ShoeSlot>();
      // A shoe let go over the slot that already records it finds that slot taken, so it passes on
      // and normally slides home.
      if (!slot || slot->HasShoe()) continue;
      // Freeing comes before assigning: if the target were the original slot, recorded as free,
      // the reverse order would wipe out the shoe just recorded.
      FreeOriginalSlot();
      PlaySfx(kInsertSound);
      slot->AssignShoe(this);
      transform().SetParent(&slot->transform());
      PlayInsertEffect(slot->transform().position());
      // Comes after AssignShoe, because the check reads each slot's currentShoe.
      if (LayerManager* manager = LayerManager::Instance()) manager->CheckAllPairs();
      return;
    }
    if (hit->gameObject().CompareTag(kGroundTag)) {
      PlaySfx(kGroundSound);
      FreeOriginalSlot();
      // Without a parent, the next pick-up records none, so there is no slot to free then.
      transform().SetParent(nullptr);
      return;
    }
  }
  ReturnToOriginal();
}

void ShoeDrag::FreeOriginalSlot() {
  if (!originalParent_) return;
  if (ShoeSlot* slot = originalParent_->GetComponent<ShoeSlot>()) slot->RemoveShoe();
}

void ShoeDrag::PlayInsertEffect(Vector3 targetPos) {
  // For a slot at y = 2 the shoe jumps to 0.5 and rises to rest at 2.6, not at the slot's own
  // height.
  transform().SetPosition(targetPos - Vector3(0.0f, kInsertFromBelow, 0.0f));
  Tween::Move(transform(), targetPos + Vector3(0.0f, kInsertAbove, 0.0f), kInsertSeconds).SetEase(Ease::OutBack);
}

void ShoeDrag::ReturnToOriginal() {
  Tween::Move(transform(), originalPosition_, kReturnSeconds)
      .SetEase(Ease::OutBack)
      .OnComplete([self = Ref<ShoeDrag>(this)] {
        // The parent is set again on arrival, and the original slot still holds the shoe, so
        // nothing needs assigning. The Ref covers a shoe destroyed on the way.
        if (self) self->transform().SetParent(self->originalParent_.Get());
      });
}

void ShoeDrag::SetSortingOrder(int order) {
  if (spriteRenderer_) spriteRenderer_->sortingOrder = order;
}

namespace {
[[maybe_unused]] const auto registration =
    RegisterType<ShoeDrag>("ShoeDrag").Base<Behaviour>().Field("pairID", &ShoeDrag::pairID);
}  // namespace

}  // namespace game
