#pragma once
// Lv3_CameraController: one picture of the ring pictures level, on the picture's object with the
// 2D collider that takes the tap. The first tap zooms the camera onto the picture (its position,
// orthographic size `minZoomCamera`, over `timeChange` seconds) and shows the circling hand guide
// there; `colliders` (the pictures' tap areas) are off while the camera moves, so no other
// picture takes a tap before it is there. A picture zoomed onto never zooms again.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ColliderPointerHandler.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

namespace game {

class Lv3_CameraController : public engine::Behaviour, public engine::ColliderPointerHandler {
 public:
  float minZoomCamera = 6.0f;
  float timeChange = 2.0f;  // seconds
  bool hasChangeCam = false;
  std::vector<engine::Ref<engine::BoxCollider2D>> colliders;

  // The tap: the zoom onto this picture, once.
  void MoveCamera();
  // The camera back to the overview over `timeChange` (for scene wiring).
  void MoveCameraDefault();

  void OnMouseDown() override { MoveCamera(); }

 private:
  engine::Routine ZoomIn();
  void SetCollidersEnabled(bool enabled);
};

}  // namespace game
