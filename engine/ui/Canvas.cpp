/*
 * Fits a root canvas's rectangle to the screen or to its camera's view, and answers where points
 * of its tree appear in pixels. Mode, camera, plane distance and scaler are read from the
 * outermost canvas, so nested canvases give the same answers as their root. UpdateRootRect
 * combines these into size, scale, rotation and position, first when the canvas awakes.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/input/InputState.h"

namespace engine {

Canvas& Canvas::rootCanvas() const {
  const Canvas* root = this;
  // Climbs to the top without stopping at the first canvas found, so with several nested ones the
  // outermost wins.
  for (const Transform* at = transform().parent(); at; at = at->parent()) {
    if (const Canvas* above = at->gameObject().GetComponent<Canvas>()) root = above;
  }
  return const_cast<Canvas&>(*root);
}

bool Canvas::isRootCanvas() const { return &rootCanvas() == this; }

float Canvas::scaleFactor() const {
  const CanvasScaler* scaler = rootCanvas().GetComponent<CanvasScaler>();
  if (!scaler || !scaler->enabled()) return 1.0f;
  const InputState& screen = Input();
  const float factor = scaler->ScaleFactorFor(Vector2(static_cast<float>(screen.ScreenWidth()),
                                                      static_cast<float>(screen.ScreenHeight())));
  // Keeps the factor above zero, because UpdateRootRect divides the screen size by it.
  return factor > 0.0f ? factor : 1.0f;
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

Camera* Canvas::eventCamera() const {
  const Canvas& root = rootCanvas();
  // An unset worldCamera gives null here, which makes callers fall back to overlay behaviour.
  return root.renderMode == RenderMode::ScreenSpaceCamera ? root.worldCamera.Get() : nullptr;
}

Vector2 Canvas::WorldToScreenPoint(const Vector3& world) const {
  const Camera* camera = eventCamera();
  // Without a camera, world x and y already are screen pixels.
  return camera ? Vector2(camera->WorldToScreenPoint(world)) : Vector2(world.x, world.y);
}

float Canvas::CameraDistance() const { return eventCamera() ? rootCanvas().planeDistance : 0.0f; }

void Canvas::UpdateRootRect() {
  RectTransform* rect = rectTransform();
  if (!rect || !isRootCanvas()) return;
  const float scale = scaleFactor();
  const Camera* camera = eventCamera();
  const Rect screen = camera ? camera->pixelRect()
                             : Rect(0.0f, 0.0f, static_cast<float>(Input().ScreenWidth()),
                                    static_cast<float>(Input().ScreenHeight()));
  Vector3 position(screen.center().x, screen.center().y, 0.0f);
  Quaternion rotation = Quaternion::identity();
  float unitsToWorld = scale;
  if (camera) {
    // Facing the camera at planeDistance, just filling its view.
    const Transform& eye = camera->transform();
    // The canvas's own planeDistance is the root's here, since nested canvases returned above.
    position = eye.position() + eye.forward() * planeDistance;
    rotation = eye.rotation();
    const float viewHeight = camera->orthographic
                                 ? 2.0f * camera->orthographicSize
                                 : 2.0f * planeDistance * std::tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad);
    // World height of the view per screen pixel, times pixels per canvas unit. With
    // orthographicSize 5, a 960 pixel high view and scale 0.5, the canvas is 1920 units high and
    // each unit is 10 * 0.5 / 960 = 0.0052 world units, which gives back the view height of 10.
    unitsToWorld = screen.height > 0.0f ? viewHeight * scale / screen.height : 1.0f;
  }
  // The position computed above is the centre of the screen or view, so the pivot has to be
  // central for the rectangle to cover it evenly.
  rect->SetPivot(Vector2(0.5f, 0.5f));
  rect->SetSizeDelta(screen.size() / scale);
  // Scale, rotation and position are written only when they differ, so repeated calls on an
  // unchanged screen leave them alone.
  if (rect->localScale() != Vector3::one() * unitsToWorld) rect->SetLocalScale(Vector3::one() * unitsToWorld);
  if (rect->rotation() != rotation) rect->SetRotation(rotation);
  if (rect->position() != position) rect->SetPosition(position);
}

void Canvas::Awake() {
  EventSystem::Current().RegisterCanvas(*this);
  UpdateRootRect();
}

namespace {
// Statics in one source file initialise from top to bottom, so the enum names are registered
// before the renderMode field below.
[[maybe_unused]] const bool renderModeNames = [] {
  RegisterEnum<RenderMode>({{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                            {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera}});
  return true;
}();
[[maybe_unused]] const auto canvasType = RegisterType<Canvas>("Canvas")
                                             .Base<Behaviour>()
                                             .Field("renderMode", &Canvas::renderMode)
                                             .Field("sortingOrder", &Canvas::sortingOrder)
                                             .Field("worldCamera", &Canvas::worldCamera)
                                             .Field("planeDistance", &Canvas::planeDistance);
}  // namespace

}  // namespace engine
