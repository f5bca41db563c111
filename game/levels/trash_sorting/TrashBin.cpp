/*
 * Carries a bin through press, drag and release, and settles the release in one of three ways:
 * cancelled, flown home or placed. drag_ decides whether a gesture counts, and BinPlacement picks
 * the spot and returns the flight, whose completion lowers the sorting orders. A placement is
 * counted at once, without waiting for the flight to end.
 */
#include "game/levels/trash_sorting/TrashBin.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/trash_sorting/Lv17_GameManager.h"
#include "game/mechanics/BinPlacement.h"
#include "game/mechanics/DragAndInteract.h"
#include "game/shell/ShellCalls.h"
#include "game/shell/GameStateChecker.h"

namespace game {

using namespace engine;

void TrashBin::Start() {
  startPosition = transform().position();
  originalScale = transform().localScale();
  spriteRenderer = Ref<SpriteRenderer>(GetComponent<SpriteRenderer>());
  // The front is found by its place in the hierarchy, so the order of the children matters. If the
  // first child has no renderer, front_ stays empty and SetSortingOrder skips it.
  if (transform().childCount() > 0) front_ = Ref<SpriteRenderer>(transform().GetChild(0)->GetComponent<SpriteRenderer>());
}

void TrashBin::SetSortingOrder(int body, int front) {
  if (SpriteRenderer* sprite = spriteRenderer.Get()) sprite->sortingOrder = body;
  if (SpriteRenderer* sprite = front_.Get()) sprite->sortingOrder = front;
}

void TrashBin::OnMouseDown() {
  // isPlaced is tested first, so a press on a placed bin never starts a hold in drag_.
  if (isPlaced || !drag_.Press(transform())) return;
  // Left running, the old flight would pull the bin away from the finger, and its callback would
  // lower the sorting orders in the middle of the drag.
  flight_.Kill();
  SetSortingOrder(kHeldOrder, kHeldOrder);
  scaleTween.Kill();
  // Measured from originalScale and not from the present size, so quick presses during a shrink do
  // not add up.
  scaleTween = Tween::Scale(transform(), originalScale * kHeldScale, kScaleSeconds).SetEase(Ease::OutBack);
  PlaySfx(kPickUpSound);
}

void TrashBin::OnMouseDrag() {
  if (isPlaced || !drag_.Drag()) return;
  const Vector3 pointer = PointerWorldPosition(transform());
  transform().SetPosition(Vector3(pointer.x, pointer.y, 0.0f));
}

void TrashBin::OnMouseUp() {
  // Release runs before the isPlaced test, so drag_ hears of the release even when the bin ignores
  // it.
  const PausableDrag::Ending ending = drag_.Release();
  if (ending == PausableDrag::Ending::NotHeld || isPlaced) return;
  scaleTween.Kill();
  if (ending == PausableDrag::Ending::Cancelled) {
    flight_ = drag_.ReturnToRest(transform());
    SetSortingOrder(kRestOrder, kRestFrontOrder);
    return;
  }
  scaleTween = Tween::Scale(transform(), originalScale, kScaleSeconds).SetEase(Ease::InBack);
  const BinDrop drop = BinPlacement::Drop(transform(), startPosition, BinPlacementRules{});
  flight_ = drop.flight;
  // The flight can outlast the bin, so the callbacks hold a Ref and test it instead of capturing a
  // raw pointer.
  const Ref<TrashBin> self(this);
  if (!drop.placed) {
    flight_.OnComplete([self] {
      if (TrashBin* bin = self.Get()) {
        bin->SetSortingOrder(kRestOrder, kRestFrontOrder);
        PlaySfx(kHomeSound);
      }
    });
    return;
  }
  isPlaced = true;
  if (Lv17_GameManager* manager = Lv17_GameManager::Instance()) --manager->trashBinToFalse;
  flight_.OnComplete([self] {
    TrashBin* bin = self.Get();
    if (!bin) return;
    if (GameStateChecker* keeper = GameStateChecker::Instance()) {
      keeper->EffectCorrect(bin->transform(), kEffectOrder, kEffectScale);
    }
    bin->SetSortingOrder(kRestOrder, kRestFrontOrder);
  });
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<TrashBin>("TrashBin")
                                               .Base<Behaviour>()
                                               .Field("binType", &TrashBin::binType);
}  // namespace

}  // namespace game
