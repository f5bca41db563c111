/*
 * Drags the broom and turns a touch of the dirt into a timed sweep. Every press, drag and release
 * goes through drag_, whose answer decides whether the handler goes on. OnMouseDrag looks for dirt
 * after it has moved the broom, and StartSweep swaps this object for the skeleton and queues the
 * two calls that hide the dirt and ask the manager for the win.
 */
#include "game/levels/trash_sorting/Lv17_BroomClean.h"

#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/TypeRegistry.h"
#include "game/levels/trash_sorting/Lv17_GameManager.h"
#include "game/mechanics/DragAndInteract.h"
#include "game/shell/ShellCalls.h"

namespace game {

using namespace engine;

void Lv17_BroomClean::Start() {
  startPosition = transform().position();
  spriteRenderer = Ref<SpriteRenderer>(GetComponent<SpriteRenderer>());
  if (!skeletonAnimationBroom) LogWarning(name() + ": Lv17_BroomClean needs its skeletonAnimationBroom set in the scene");
}

void Lv17_BroomClean::SetSortingOrder(int order) {
  if (SpriteRenderer* renderer = spriteRenderer.Get()) renderer->sortingOrder = order;
}

void Lv17_BroomClean::OnMouseDown() {
  if (!drag_.Press(transform())) return;
  isDragging = true;
  // A press takes the broom to its start, not to the finger; the next accepted drag frame moves it
  // there.
  transform().SetPosition(startPosition);
  SetSortingOrder(kHeldOrder);
}

void Lv17_BroomClean::OnMouseDrag() {
  if (!drag_.Drag()) return;
  if (isDragging) {
    const Vector3 pointer = PointerWorldPosition(transform());
    transform().SetPosition(Vector3(pointer.x, pointer.y, 0.0f));
  }
  // Read back after the move, so the dirt test uses this frame's position and not the last one's.
  const Vector3 at = transform().position();
  if (Physics2D::OverlapCircle(Vector2(at.x, at.y), kDirtRadius, LayerMask::GetMask({kDirtLayer}))) StartSweep();
}

void Lv17_BroomClean::OnMouseUp() {
  if (drag_.Release() == PausableDrag::Ending::NotHeld) return;
  isDragging = false;
  transform().SetPosition(startPosition);
  SetSortingOrder(kRestOrder);
}

void Lv17_BroomClean::StartSweep() {
  gameObject().SetActive(false);
  if (Skeleton* sweeping = skeletonAnimationBroom.Get()) {
    sweeping->gameObject().SetActive(true);
    sweeping->SetAnimation(0, kSweepAnimation, false);
  }
  // Both names must match the Method entries registered at the end of the file. The win check is
  // queued first but comes second: the dirt goes at 2.0 s and the check follows at 2.5 s.
  Invoke("CallWinAfterClean", kWinCheckSeconds);
  Invoke("HideDirtObject", kHideDirtSeconds);
  PlaySfx(kSweepSound);
}

void Lv17_BroomClean::HideDirtObject() {
  if (GameObject* dirt = dirtObjects.Get()) dirt->SetActive(false);
}

void Lv17_BroomClean::CallWinAfterClean() {
  if (Lv17_GameManager* manager = Lv17_GameManager::Instance()) manager->CheckWin();
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv17_BroomClean>("Lv17_BroomClean")
                                               .Base<Behaviour>()
                                               .Field("dirtObjects", &Lv17_BroomClean::dirtObjects)
                                               .Field("skeletonAnimationBroom", &Lv17_BroomClean::skeletonAnimationBroom)
                                               .Method("HideDirtObject", &Lv17_BroomClean::HideDirtObject)
                                               .Method("CallWinAfterClean", &Lv17_BroomClean::CallWinAfterClean);
}  // namespace

}  // namespace game
