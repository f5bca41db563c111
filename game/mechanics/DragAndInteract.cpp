/*
 * Carries an object from press to release: the three mouse handlers first ask drag_ whether the
 * press counts, and only then move the object or call a hook. The grip offset taken at the press
 * is added back on each drag frame. Both ways home, the tween to startPosition and the return of a
 * cancelled drag, are held in returnTween_, so one Kill stops whichever is running. The pointer
 * and missing-hook functions are free functions because DragAndInteract_LockXYZ uses them too.
 */
#include "game/mechanics/DragAndInteract.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "game/shell/AudioManager.h"
#include "engine/input/InputState.h"

namespace game {

using namespace engine;

Vector3 PointerWorldPosition(const Transform& at) {
  const Camera* camera = Camera::main();
  if (!camera) {
    LogError(at.name() + ": no camera tagged \"MainCamera\" to turn the pointer into the world");
    return at.position();
  }
  const Vector3 pointer = Input().mousePosition();
  // ScreenToWorldPoint takes its z as the distance from the camera. The object's own depth puts
  // the pointer on the object's plane, so under a perspective camera the object keeps pace with
  // the finger.
  const float depth = camera->WorldToScreenPoint(at.position()).z;
  return camera->ScreenToWorldPoint(Vector3(pointer.x, pointer.y, depth));
}

void ReportMissingHook(const Behaviour& self, const char* hook, bool& flag) {
  const TypeInfo* type = self.typeInfo();
  LogError(self.name() + ": " + (type ? type->name : std::string("this component")) + " has no " + hook +
           "; keep its flag off in the scene (switched off now)");
  flag = false;
}

Vector3 DragAndInteract::GetMouseWorldPos() const { return PointerWorldPosition(transform()); }

void DragAndInteract::Start() {
  startPosition = transform().position();
  originalScale = transform().localScale();
}

void DragAndInteract::OnMouseDown() {
  // Tested before the return tween is killed, so a refused press lets an object on its way home
  // finish the trip.
  if (!drag_.Press(transform())) return;
  returnTween_.Kill();
  // Keeps the object from jumping to the finger: an object at x 3 gripped at x 2.5 has offset 0.5,
  // and a finger at 4 then puts it at 4.5.
  offset = transform().position() - GetMouseWorldPos();
  isDragging = true;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(kPickUpSound);
  if (isEffectScale) TweenScale(originalScale * kHeldScale);
  if (isInteractOnMouseDown) InteractOnMouseDown();
}

void DragAndInteract::OnMouseDrag() {
  if (!drag_.Drag()) return;
  if (isDragging) transform().SetPosition(GetMouseWorldPos() + offset);
  if (isInteractOnMouseMove) InteractOnMouseMove();
}

void DragAndInteract::OnMouseUp() {
  const PausableDrag::Ending ending = drag_.Release();
  if (ending == PausableDrag::Ending::NotHeld) return;
  isDragging = false;
  if (ending == PausableDrag::Ending::Cancelled) {
    returnTween_.Kill();
    returnTween_ = drag_.ReturnToRest(transform());
    return;
  }
  if (isEffectScale) TweenScale(originalScale);
  if (isInteractOnMouseUp) InteractOnMouseUp();
  // Read after the up hook, so a hook that clears isGoStart still prevents this return.
  if (isGoStart) TweenBackToStart();
}

void DragAndInteract::TweenBackToStart() {
  // The old tween is stopped before its handle is overwritten; otherwise two tweens could drive
  // the position and the older one could no longer be reached.
  returnTween_.Kill();
  returnTween_ = Tween::Move(transform(), startPosition, kReturnSeconds).SetEase(Ease::InOutQuad);
}

void DragAndInteract::TweenScale(const Vector3& to) {
  // The target is absolute, so repeated presses do not add up: an original scale of 2 goes to 2.2
  // at the press and to 2 at the release.
  Tween::Scale(transform(), to, kScaleSeconds).SetEase(Ease::OutBack).SetUpdate(true);
}

void DragAndInteract::InteractOnMouseDown() { ReportMissingHook(*this, "InteractOnMouseDown", isInteractOnMouseDown); }
void DragAndInteract::InteractOnMouseUp() { ReportMissingHook(*this, "InteractOnMouseUp", isInteractOnMouseUp); }
void DragAndInteract::InteractOnMouseMove() { ReportMissingHook(*this, "InteractOnMouseMove", isInteractOnMouseMove); }

namespace {
[[maybe_unused]] const auto registration =
    RegisterType<DragAndInteract>("DragAndInteract")
        .Base<Behaviour>()
        .Field("isGoStart", &DragAndInteract::isGoStart)
        .Field("isInteractOnMouseDown", &DragAndInteract::isInteractOnMouseDown)
        .Field("isInteractOnMouseUp", &DragAndInteract::isInteractOnMouseUp)
        .Field("isInteractOnMouseMove", &DragAndInteract::isInteractOnMouseMove)
        .Field("layerInteract", &DragAndInteract::layerInteract)
        .Field("isEffectScale", &DragAndInteract::isEffectScale);
}  // namespace

}  // namespace game
