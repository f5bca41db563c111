/*
 * Carries a piece of trash and settles its release: a cancelled drag goes back to where it was
 * pressed, a matching mouth starts FallIntoBin, and anything else flies home. The collider acts as
 * the lock in this flow: it goes off at the release and comes on again when the flight home ends,
 * and ShowHintPopup reads it to leave flying pieces alone. A finished fall sets isDone and then
 * reports to the manager, which reads that flag.
 */
#include "game/levels/trash_sorting/TrashItem.h"

#include "engine/core/RandomSource.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/TimeState.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/trash_sorting/Lv17_GameManager.h"
#include "game/levels/trash_sorting/TrashBin.h"
#include "game/mechanics/DragAndInteract.h"
#include "game/shell/ShellCalls.h"
#include "game/shell/GameStateChecker.h"

namespace game {

using namespace engine;

void TrashItem::Start() {
  startPosition = transform().position();
  originalScale = transform().localScale();
  sprite = Ref<SpriteRenderer>(GetComponent<SpriteRenderer>());
  col = Ref<Collider2D>(GetComponent<Collider2D>());
}

void TrashItem::KillTweens() {
  scaleTween.Kill();
  rotateTween.Kill();
}

void TrashItem::SetSortingOrder(int order) {
  if (SpriteRenderer* renderer = sprite.Get()) renderer->sortingOrder = order;
}

void TrashItem::OnMouseDown() {
  if (!drag_.Press(transform())) return;
  isDragging = true;
  PlaySfx(kPickUpSound);
  // Older tweens must stop first, or they would go on writing the same scale and rotation as the
  // two started below.
  KillTweens();
  scaleTween = Tween::Scale(transform(), originalScale * kHeldScale, kTurnSeconds).SetEase(Ease::OutBack);
  rotateTween = Tween::Rotate(transform(), Vector3::zero(), kTurnSeconds).SetEase(Ease::OutBack);
  SetSortingOrder(kHeldOrder);
}

void TrashItem::OnMouseDrag() {
  if (!drag_.Drag() || !isDragging) return;
  const Vector3 pointer = PointerWorldPosition(transform());
  transform().SetPosition(Vector3(pointer.x, pointer.y, 0.0f));
  // Done on each drag frame and not just at the press, so the wait for a hint counts from the end
  // of the drag, however long it was.
  if (Lv17_GameManager* manager = Lv17_GameManager::Instance()) manager->timeCounter = 0.0f;
}

void TrashItem::OnMouseUp() {
  const PausableDrag::Ending ending = drag_.Release();
  if (ending == PausableDrag::Ending::NotHeld) return;
  isDragging = false;
  KillTweens();
  if (ending == PausableDrag::Ending::Cancelled) {
    drag_.ReturnToRest(transform());
    SetSortingOrder(kRestOrder);
    // Leaves before the collider is switched off, because nothing on this path would switch it on
    // again.
    return;
  }
  // Off before the piece starts to move by itself, so a new press cannot catch it on its way.
  if (Collider2D* own = col.Get()) own->SetEnabled(false);
  scaleTween = Tween::Scale(transform(), originalScale, kTurnSeconds).SetEase(Ease::InBack);
  const float tilt = Random().Range(-kMaxTilt, kMaxTilt);
  rotateTween = Tween::Rotate(transform(), Vector3(0.0f, 0.0f, tilt), kTurnSeconds).SetEase(Ease::InOutCubic);

  const Vector3 at = transform().position();
  if (Collider2D* mouth = Physics2D::OverlapCircle(Vector2(at.x, at.y), kMouthRadius, LayerMask::GetMask({kMouthLayer}))) {
    // The mouth is a child of the bin, so the kind is read from a TrashBin above it. Only the one
    // collider found is judged: a wrong kind, or no bin above it, counts as a miss.
    const TrashBin* bin = mouth->GetComponentInParent<TrashBin>();
    if (bin && bin->binType == trashType) {
      // Set before the coroutine starts, since its first step reads posDrop to fix the end of the
      // arc.
      posDrop = mouth->transform().position();
      StartCoroutine(FallIntoBin());
      return;
    }
  }
  const Ref<TrashItem> self(this);
  Tween::Move(transform(), startPosition, kHomeSeconds).SetEase(Ease::InOutQuad).OnComplete([self] {
    TrashItem* item = self.Get();
    if (!item) return;
    item->SetSortingOrder(kRestOrder);
    PlaySfx(kHomeSound);
    // Switched on only here, at the end of the flight, so the piece cannot be taken before it is
    // home.
    if (Collider2D* own = item->col.Get()) own->SetEnabled(true);
  });
}

Routine TrashItem::FallIntoBin() {
  const Vector3 start = transform().position();
  const Vector3 end = posDrop + Vector3(0.0f, kFallEndAboveMouth, 0.0f);
  // For a start at (0, 0) and a mouth at (4, 0), end is (4, 2.5) and control is (2, 1.25 + 3.5) =
  // (2, 4.75). Halfway, at u = 0.5, the weights are 0.25, 0.5 and 0.25, which puts the piece at
  // (2, 3).
  const Vector3 control = (start + end) * 0.5f + Vector3(0.0f, kFallArcHeight, 0.0f);
  const Vector3 fromScale = transform().localScale();
  // Half of the size at this moment, not of originalScale: a fall that begins at 1.2 times the
  // original size ends at 0.6 times.
  const Vector3 toScale = fromScale * 0.5f;
  // u is taken before elapsed grows, so the first pass draws the start and no pass reaches u = 1.
  // That is why the end position and size are set outright after the loop.
  for (float elapsed = 0.0f; elapsed < kFallSeconds;) {
    const float u = elapsed / kFallSeconds;
    transform().SetPosition(start * ((1.0f - u) * (1.0f - u)) + control * (2.0f * u * (1.0f - u)) + end * (u * u));
    transform().SetLocalScale(Vector3::Lerp(fromScale, toScale, u));
    elapsed += Time().deltaTime;
    co_await NextFrame();
  }
  SetSortingOrder(kRestOrder);
  transform().SetPosition(end);
  transform().SetLocalScale(toScale);
  // Must come before CheckItemDone, which would otherwise find this piece unfinished and, for the
  // last one, leave the broom locked.
  isDone = true;
  if (GameStateChecker* keeper = GameStateChecker::Instance()) keeper->EffectCorrect(transform(), kEffectOrder, kEffectScale);
  PlaySfx(kInBinSound);
  if (Lv17_GameManager* manager = Lv17_GameManager::Instance()) manager->CheckItemDone();
  // Last: hiding the piece ends this routine.
  gameObject().SetActive(false);
}

void TrashItem::ShowHintPopup() {
  const Collider2D* own = col.Get();
  // A piece without a collider passes the second test, so for it only isDragging holds the hint
  // back.
  if (isDragging || (own && !own->enabled())) return;
  Tween::PunchScale(transform(), Vector3(0.2f, 0.2f, 0.2f), 0.4f, 4, 0.6f);
  Tween::ShakeRotation(transform(), 0.4f, Vector3(0.0f, 0.0f, 5.0f), 10, 90.0f, true);
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<TrashItem>("TrashItem")
                                               .Base<Behaviour>()
                                               .Field("trashType", &TrashItem::trashType)
                                               .Method("ShowHintPopup", &TrashItem::ShowHintPopup);
}  // namespace

}  // namespace game
