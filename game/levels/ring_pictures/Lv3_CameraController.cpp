/*
 * Zooms the camera onto a tapped picture, with the tap areas shut from before the glide starts
 * until the awaited glide returns. hasChangeCam is set by the first tap and not cleared here, so
 * going back to the overview does not make the picture zoom again.
 */
#include "game/levels/ring_pictures/Lv3_CameraController.h"

#include "engine/scene/TypeRegistry.h"
#include "game/levels/ring_pictures/CameraGlide.h"
#include "game/levels/ring_pictures/Lv24_CheckWin.h"

namespace game {

using namespace engine;

void Lv3_CameraController::MoveCamera() {
  if (hasChangeCam) return;
  SetCollidersEnabled(false);
  hasChangeCam = true;
  StartCoroutine(ZoomIn());
  // The guide jumps to the picture at once, while the camera is still on its way. Without a
  // referee in the scene the zoom runs without the guide.
  if (Lv24_CheckWin* checker = Lv24_CheckWin::Instance()) checker->ShowHandGuideAt(transform().position());
}

Routine Lv3_CameraController::ZoomIn() {
  // The target includes the object's z, so the camera ends at that depth. With no main camera the
  // glide returns early, and the colliders still come back on.
  co_await GlideCamera(transform().position(), minZoomCamera, timeChange);
  SetCollidersEnabled(true);
}

void Lv3_CameraController::MoveCameraDefault() {
  StartCoroutine(GlideCamera(kOverviewCameraPosition, kOverviewCameraSize, timeChange));
}

void Lv3_CameraController::SetCollidersEnabled(bool enabled) {
  for (const Ref<BoxCollider2D>& collider : colliders) {
    if (collider) collider->SetEnabled(enabled);
  }
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv3_CameraController>("Lv3_CameraController")
                                               .Base<Behaviour>()
                                               .Field("minZoomCamera", &Lv3_CameraController::minZoomCamera)
                                               .Field("timeChange", &Lv3_CameraController::timeChange)
                                               .Field("hasChangeCam", &Lv3_CameraController::hasChangeCam)
                                               .Field("colliders", &Lv3_CameraController::colliders)
                                               .Method("MoveCamera", &Lv3_CameraController::MoveCamera)
                                               .Method("MoveCameraDefault", &Lv3_CameraController::MoveCameraDefault);
}  // namespace

}  // namespace game
