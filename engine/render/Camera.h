#pragma once
// Camera: what the world is seen through. Orthographic by default (orthographicSize is half the
// view's height in world units, 5 by default), perspective with orthographic = false
// (fieldOfView: vertical, degrees). It looks along its transform's forward axis (+z), y up; a
// 2D scene puts it at z = -10. The viewport `rect` is normalised to the logical screen
// (1080 x 1920 pixels, origin bottom-left); screen points are pixels of that screen with the
// depth in front of the camera in z (world units).
//
// Enabled cameras draw in ascending `depth` (equal depths: the one enabled first), each
// clearing its viewport to backgroundColor unless clearFlags says otherwise, and each showing
// the objects whose layer is in its cullingMask. Camera::main() is the first enabled camera
// whose object is tagged "MainCamera"; null when there is none.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/CameraView.h"

namespace engine {

class Camera final : public Behaviour {
 public:
  static Camera* main();
  // Enabled cameras in drawing order.
  static std::vector<Camera*> allCameras();

  bool orthographic = true;
  float orthographicSize = 5.0f;
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  Color backgroundColor = Color(0.19215687f, 0.3019608f, 0.4745098f, 1.0f);
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  float depth = 0.0f;
  uint32_t cullingMask = 0xFFFFFFFFu;
  Rect rect = Rect(0.0f, 0.0f, 1.0f, 1.0f);

  // The viewport in logical screen pixels, its size and its width / height.
  Rect pixelRect() const;
  int pixelWidth() const { return static_cast<int>(pixelRect().width); }
  int pixelHeight() const { return static_cast<int>(pixelRect().height); }
  float aspect() const { return view().aspect(); }

  CameraView view() const;
  Vector3 WorldToScreenPoint(const Vector3& world) const { return view().WorldToScreenPoint(world); }
  Vector3 ScreenToWorldPoint(const Vector3& screen) const { return view().ScreenToWorldPoint(screen); }
  Ray ScreenPointToRay(const Vector3& screen) const { return view().ScreenPointToRay(Vector2(screen)); }
  // Viewport points: (0, 0) the viewport's bottom-left, (1, 1) its top-right; z is depth.
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
