#pragma once
// Canvas: the root of a UI tree. Its RectTransform is driven to cover the screen: with a
// CanvasScaler on the canvas (reference 1080 x 1920 by default) a canvas unit is a pixel of
// the reference resolution; without one it is a pixel of the logical screen.
//
// Render modes:
// - ScreenSpaceOverlay: drawn over everything, after the world; world space of the tree is
//   screen pixels (origin bottom-left).
// - ScreenSpaceCamera: placed planeDistance in front of worldCamera, facing it, scaled to fill
//   its view; drawn after the world too (below overlay canvases) and hit through that camera.
//   Without a camera it behaves as an overlay canvas.
//
// Order among canvases: higher sortingOrder is drawn later and hit first. A canvas inside
// another canvas's tree is part of that root canvas (same order, hierarchy drawing order).
#include "engine/scene/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };

class Canvas final : public Behaviour {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  Ref<Camera> worldCamera;
  float planeDistance = 100.0f;  // world units in front of the camera

  // The canvas highest up the hierarchy from this one (this one when it is a root).
  Canvas& rootCanvas() const;
  bool isRootCanvas() const;
  // Canvas units to screen pixels: the root's CanvasScaler's factor, or 1 without one.
  float scaleFactor() const;
  RectTransform* rectTransform() const;

  // The camera through which the canvas is seen: null for an overlay canvas.
  Camera* eventCamera() const;
  // Where a world point of this canvas's tree is on the screen (pixels, bottom-left origin)
  // and how far it is from the camera (0 on an overlay canvas).
  Vector2 WorldToScreenPoint(const Vector3& world) const;
  float CameraDistance() const;

  // Sets the root rectangle to cover the screen of the running Runtime (the event system does
  // this every frame; a canvas also does it when it awakes).
  void UpdateRootRect();

  void Awake() override;
};

}  // namespace engine
