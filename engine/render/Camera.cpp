/*
 * Ties a camera to the render module and converts between world, screen and viewport points.
 * Enabling and disabling add and remove it there, and the static lookups ask the same module. The
 * projections work on a CameraView built fresh from the current transform and fields, while the
 * viewport conversions add only the shift and scale given by pixelRect().
 */
#include "engine/render/Camera.h"

#include "engine/scene/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {
[[maybe_unused]] const bool enumsRegistered = [] {
  RegisterEnum<CameraClearFlags>(
      {{"SolidColor", CameraClearFlags::SolidColor}, {"Depth", CameraClearFlags::Depth}, {"Nothing", CameraClearFlags::Nothing}});
  return true;
}();

[[maybe_unused]] const auto registration = RegisterType<Camera>("Camera")
                                               .Base<Behaviour>()
                                               .Field("orthographic", &Camera::orthographic)
                                               .Field("orthographicSize", &Camera::orthographicSize)
                                               .Field("fieldOfView", &Camera::fieldOfView)
                                               .Field("nearClipPlane", &Camera::nearClipPlane)
                                               .Field("farClipPlane", &Camera::farClipPlane)
                                               .Field("backgroundColor", &Camera::backgroundColor)
                                               .Field("clearFlags", &Camera::clearFlags)
                                               .Field("depth", &Camera::depth)
                                               .Field("cullingMask", &Camera::cullingMask)
                                               .Field("rect", &Camera::rect);
}  // namespace

Camera* Camera::main() { return Rendering().mainCamera(); }

// The caller gets its own vector, so cameras may be enabled or disabled while it is walked; the
// pointers in it are not owned.
std::vector<Camera*> Camera::allCameras() { return Rendering().cameras(); }

// Scales the normalised rect to the configured screen: on 1080 x 1920, a rect of (0.5, 0, 0.5, 1)
// becomes (540, 0, 540, 1920).
Rect Camera::pixelRect() const {
  const RuntimeConfig& config = Runtime::Current().config();
  const float width = static_cast<float>(config.screenWidth);
  const float height = static_cast<float>(config.screenHeight);
  return Rect(rect.x * width, rect.y * height, rect.width * width, rect.height * height);
}

// Copies the values, so later changes to the camera do not reach a view already taken.
CameraView Camera::view() const {
  CameraView view;
  view.position = transform().position();
  view.rotation = transform().rotation();
  view.orthographic = orthographic;
  view.orthographicSize = orthographicSize;
  view.fieldOfView = fieldOfView;
  view.nearClipPlane = nearClipPlane;
  view.pixelRect = pixelRect();
  return view;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Rect pixels = pixelRect();
  const Vector3 screen = WorldToScreenPoint(world);
  // With a viewport starting at x 540 and 540 wide, screen x 810 gives 0.5. The viewport needs a
  // width and height above 0, as both are divisors; the depth passes through unscaled.
  return Vector3((screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  const Rect pixels = pixelRect();
  // The reverse mapping: viewport x 0.5 goes back to 540 + 0.5 * 540 = 810 before the view
  // projects it.
  return ScreenToWorldPoint(
      Vector3(pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z));
}

void Camera::OnEnable() { Rendering().AddCamera(*this); }

void Camera::OnDisable() { Rendering().RemoveCamera(*this); }

}  // namespace engine
