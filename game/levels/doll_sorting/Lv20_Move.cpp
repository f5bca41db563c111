/*
 * Lets the player lift the top doll of a stack and drop it on another slot. Each doll polls the
 * pointer in its own Update, and currentDragging in the scene-wide DollSortingState keeps two from
 * being held at once. A carried doll stays a child of its old slot until Drop changes its parent,
 * so a cancelled carry needs no reparenting. A third doll landing on a slot makes OnPlace list and
 * check that stack.
 */
#include "game/levels/doll_sorting/Lv20_Move.h"

#include <limits>

#include "engine/core/Vector2.h"
#include "engine/input/InputState.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/FrontMostSprite.h"
#include "engine/physics/Physics2D.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/doll_sorting/Lv20_GameManagere.h"
#include "game/mechanics/DragAndInteract.h"
#include "game/shell/ShellCalls.h"
#include "game/shell/PressOnLevel.h"

namespace game {

using namespace engine;

namespace {
Vector2 Flat(const Vector3& point) { return Vector2(point.x, point.y); }
constexpr Color kBehindColor(0.5f, 0.5f, 0.5f, 1.0f);
// Drawing orders by place in the stack, bottom first, so a higher doll covers the one below.
constexpr int kStackOrders[kDollsPerStack] = {3, 5, 7};
}  // namespace

bool DollLiesAt(Vector2 point, const Component* except) {
  for (Collider2D* hit : Physics2D::OverlapPointAll(point)) {
    if (hit != except && hit->GetComponent<Lv20_Move>()) return true;
  }
  return false;
}

void Lv20_Move::Awake() {
  spriteRenderer_ = Ref<SpriteRenderer>(GetComponent<SpriteRenderer>());
  rb_ = Ref<Rigidbody2D>(GetComponent<Rigidbody2D>());
}

DollSortingState& Lv20_Move::State() const { return gameObject().scene()->State<DollSortingState>(); }

bool Lv20_Move::MayTakeInput() const {
  const Lv20_GameManagere* manager = Lv20_GameManagere::Instance();
  return manager && manager->isDoorOpen && !IsLevelPaused();
}

// Children run bottom first, so the last one is the top. A doll without a parent counts as top,
// which lets a doll dropped in the open be lifted again.
bool Lv20_Move::IsLastChild() const {
  const Transform* parent = transform().parent();
  return !parent || parent->GetChild(parent->childCount() - 1) == &transform();
}

bool Lv20_Move::IsPicked() const {
  // Each doll runs the same query and compares the answer with itself, so overlapping dolls agree
  // on one. The filter drops covered dolls before the front-most is chosen; otherwise one could
  // win the spot and block a top doll.
  const Collider2D* picked = FrontMostSpriteAt(Flat(PointerWorldPosition(transform())), LayerMask::kDefaultRaycastLayers,
                                               [](const Collider2D& hit) {
                                                 const Lv20_Move* doll = hit.GetComponent<Lv20_Move>();
                                                 return doll && doll->IsLastChild();
                                               });
  return picked && picked->GetComponent<Lv20_Move>() == this;
}

void Lv20_Move::Update() {
  // The pointer query comes last, behind the simpler tests. StartDragging sets currentDragging at
  // once, so dolls updated later in the same frame see it and hold back.
  if (PointerPressedOnLevel() && !State().currentDragging && MayTakeInput() && IsPicked()) StartDragging();
  if (!isDragging) return;
  if (drag_.Drag()) {
    const Vector3 pointer = PointerWorldPosition(transform());
    transform().SetPosition(Vector3(pointer.x + offset.x, pointer.y + offset.y, offset.z));
  }
  // Read after the move, so Drop measures from the doll's latest position.
  if (Input().GetMouseButtonUp(0)) StopDragging();
}

void Lv20_Move::StartDragging() {
  if (!MayTakeInput() || !drag_.Press(transform())) return;
  Tween::KillAll(transform());  // a hint pulse or the slide back of a cancelled carry
  PlaySfx(kPickUpSound);
  const Vector3 here = transform().position();
  const Vector3 pointer = PointerWorldPosition(transform());
  offset = Vector3(here.x - pointer.x, here.y - pointer.y + dragOffsetY, here.z);
  DollSortingState& state = State();
  if (SpriteRenderer* sprite = spriteRenderer_.Get()) {
    liftedOrder_ = sprite->sortingOrder;
    liftedColor_ = sprite->color;
    sprite->sortingOrder = state.sortOther;
    sprite->color = Color::white();
  }
  // Grows with each lift, so a doll lifted later is drawn over those left lying earlier.
  ++state.sortOther;
  state.currentDragging = Ref<Lv20_Move>(this);
  isDragging = true;
  Tween::Scale(transform(), zoomMax, kZoomSeconds).SetEase(Ease::OutBack).SetUpdate(true);
  Tween::Rotate(transform(), Vector3(0.0f, 0.0f, 0.0f), kZoomSeconds).SetEase(Ease::OutBack).SetUpdate(true);
}

void Lv20_Move::StopDragging() {
  // Cleared ahead of the switch so that each ending leaves the next doll free to be lifted.
  isDragging = false;
  State().currentDragging = {};
  switch (drag_.Release()) {
    case PausableDrag::Ending::NotHeld:
      return;
    case PausableDrag::Ending::Cancelled:
      // Back onto the stack it was lifted from, drawn as it was there.
      returnTween_ = drag_.ReturnToRest(transform());
      if (SpriteRenderer* sprite = spriteRenderer_.Get()) {
        sprite->sortingOrder = liftedOrder_;
        sprite->color = liftedColor_;
      }
      return;
    case PausableDrag::Ending::Dropped:
      Drop();
      return;
  }
}

void Lv20_Move::Drop() {
  nearestSlot = {};
  dollComp = {};
  const Lv20_GameManagere* manager = Lv20_GameManagere::Instance();
  if (!manager) return;
  const Vector2 here = Flat(transform().position());
  // Starts at the snap limit and shrinks to the best distance so far: with a limit of 1, slots at
  // 0.8 and 0.3 give the second, and a slot at exactly 1 is not taken.
  float nearest = snapDistance;
  for (const Ref<Transform>& slot : manager->slotPositions) {
    if (!slot) continue;
    const float distance = Vector2::Distance(here, Flat(slot->position()));
    if (distance < nearest) {
      nearest = distance;
      nearestSlot = slot;
    }
  }
  if (nearestSlot) dollComp = Ref<Lv20_DollType>(nearestSlot->GetComponent<Lv20_DollType>());

  // The layer is tested on the nearest slot alone; a farther slot of the right layer is not tried
  // instead.
  if (dollComp && dollComp->layer == layer) {
    Transform& slot = *nearestSlot;
    // Counted before SetParent, or a newcomer would count itself: a slot with two dolls would read
    // three and refuse the third.
    const int held = slot.childCount();  // a doll carried off this slot is still its child and counts
    transform().SetParent(&slot);
    if (held >= static_cast<int>(kDollsPerStack)) {
      SetLoose();  // the full stack refuses it, silently
    } else {
      PlaySfx(kPlaceSound);
      if (rb_) {
        rb_->SetBodyType(RigidbodyType2D::Kinematic);
        rb_->SetConstraints(RigidbodyConstraints2D::FreezePosition);
      }
      transform().SetPosition(slot.position());
      OnPlace(slot);
    }
  } else {
    PlaySfx(kMissSound);
    SetLoose();
  }
  Tween::Scale(transform(), zoomMin, kZoomSeconds).SetEase(Ease::InBack);
}

void Lv20_Move::SetLoose() { transform().SetParent(nullptr); }

void Lv20_Move::ShowAsStacked(int index) {
  SpriteRenderer* sprite = spriteRenderer_.Get();
  if (!sprite || index < 0 || index >= static_cast<int>(kDollsPerStack)) return;
  sprite->sortingOrder = kStackOrders[index];
  sprite->color = index == static_cast<int>(kDollsPerStack) - 1 ? Color::white() : kBehindColor;
}

void Lv20_Move::OnPlace(Transform& slot) {
  // Counts the doll itself, so it must already be a child of the slot: the third gives count 3,
  // two steps of offset and drawing order 7.
  const int count = slot.childCount();
  const float step = static_cast<float>(count - 1);
  transform().SetPosition(slot.position() + Vector3(step * kStackStepX, step * kStackStepY, 0.0f));
  ShowAsStacked(count - 1);
  if (count != static_cast<int>(kDollsPerStack)) return;
  if (Lv20_DollType* stack = slot.GetComponent<Lv20_DollType>()) {
    // Listed first, because CheckType reads the list, which until now shows the slot's previous
    // filling.
    stack->ListStack();
    stack->CheckType();
  }
  if (Lv20_GameManagere* manager = Lv20_GameManagere::Instance()) manager->CheckTypeAllPos();
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv20_Move>("Lv20_Move")
                                               .Base<Behaviour>()
                                               .Field("dolltype", &Lv20_Move::dolltype)
                                               .Field("layer", &Lv20_Move::layer)
                                               .Field("snapDistance", &Lv20_Move::snapDistance)
                                               .Field("zoomMax", &Lv20_Move::zoomMax)
                                               .Field("zoomMin", &Lv20_Move::zoomMin)
                                               .Field("dragOffsetY", &Lv20_Move::dragOffsetY);
}  // namespace

}  // namespace game
