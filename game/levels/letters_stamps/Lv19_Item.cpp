/*
 * Turns pointer input into a pick-up and a drop, and leaves what each one means to the derived
 * class through OnPickedUp and OnDropped. carry_ holds the drag state and moves the item. A
 * derived class ends the item's play with Settle, after which Update returns at once.
 */
#include "game/levels/letters_stamps/Lv19_Item.h"

#include "engine/input/InputState.h"
#include "engine/physics/FrontMostSprite.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/letters_stamps/Lv19_GameManagere.h"
#include "game/mechanics/DragAndInteract.h"
#include "game/shell/ShellCalls.h"
#include "game/mechanics/PausableDrag.h"
#include "game/shell/PressOnLevel.h"

namespace game {

using namespace engine;

void Lv19_Item::Awake() {
  spriteRenderer_ = Ref<SpriteRenderer>(GetComponent<SpriteRenderer>());
  col_ = Ref<Collider2D>(GetComponent<Collider2D>());
}

// A derived class that overrides Start has to call this one, or angleDefault stays 0 and a missed
// drop turns the item to the wrong angle.
void Lv19_Item::Start() { angleDefault = transform().eulerAngles().z; }

void Lv19_Item::Update() {
  if (isDone) return;
  if (PointerPressedOnLevel() && !IsLevelPaused()) {
    const Vector3 pointer = PointerWorldPosition(transform());
    const Collider2D* picked = FrontMostSpriteAt(Vector2(pointer.x, pointer.y));
    // Each item asks the same question on the press frame and compares the answer with its own
    // object, so one press starts at most one drag.
    if (picked && &picked->gameObject() == &gameObject() && !isPlaced) StartDragging();
  }
  // Follow comes before the release test, so the drop is judged from where the pointer is in this
  // frame.
  carry_.Follow(transform());
  if (Input().GetMouseButtonUp(0) && isDragging()) StopDragging();
}

void Lv19_Item::StartDragging() {
  if (!carry_.Press(transform(), dragOffsetY)) return;
  PlaySfx(kPickUpSound);
  // The order is set before OnPickedUp because a letter reads it there to place its stamp: letter
  // at 10, stamp at 11. The step of 2 leaves 12 for the next pick-up.
  SetSortingOrder(NextPickUpOrder());
  OnPickedUp();
}

void Lv19_Item::StopDragging() {
  if (carry_.Drop(transform())) OnDropped();  // a carry cancelled by the pause goes back as it lay
}

bool Lv19_Item::NearPlace() const {
  if (!targetSlot) return false;
  const Vector3 here = transform().position();
  const Vector3 there = targetSlot->position();
  // The limit itself is a miss: with snapDistance 0.5, a distance of 0.49 lands and 0.5 does not.
  return Vector2::Distance(Vector2(here.x, here.y), Vector2(there.x, there.y)) < snapDistance;
}

void Lv19_Item::TurnTo(float degrees) {
  Tween::Rotate(transform(), Vector3(0.0f, 0.0f, degrees), kTurnSeconds).SetEase(Ease::OutBack).SetUpdate(true);
}

void Lv19_Item::Settle(Transform& place) {
  transform().SetParent(&place);
  isPlaced = true;
  isDone = true;
  if (col_) col_->SetEnabled(false);
}

void Lv19_Item::SetSortingOrder(int order) {
  if (spriteRenderer_) spriteRenderer_->sortingOrder = order;
}

int Lv19_Item::NextPickUpOrder() {
  Lv19_GameManagere* manager = Lv19_GameManagere::Instance();
  if (!manager) return 0;
  const int order = manager->sortLayer;
  manager->sortLayer += Lv19_GameManagere::kSortLayerStep;
  return order;
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv19_Item>("Lv19_Item")
                                               .Base<Behaviour>()
                                               .Field("targetSlot", &Lv19_Item::targetSlot)
                                               .Field("snapDistance", &Lv19_Item::snapDistance)
                                               .Field("dragOffsetY", &Lv19_Item::dragOffsetY);
}  // namespace

}  // namespace game
