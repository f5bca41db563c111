#pragma once
// CameraView: a camera's pose and lens frozen for one use: the projections between world space
// and the logical screen (pixels, origin bottom-left). Camera::view() makes one; the renderer
// makes one per camera per frame.
//
// Screen points carry a depth in z: the distance along the camera's forward axis, in world
// units (positive in front of the camera).
#include "engine/core/Math.h"

namespace engine {

// What a camera does to its viewport before drawing: fill it with its background colour, or
// keep what earlier cameras drew (Depth and Nothing are the same in 2D).
enum class CameraClearFlags { SolidColor, Depth, Nothing };

struct CameraView {
  Vector3 position;
  Quaternion rotation;
  bool orthographic = true;
  float orthographicSize = 5.0f;  // half the view's height, world units
  float fieldOfView = 60.0f;      // vertical, degrees
  float nearClipPlane = 0.3f;
  Rect pixelRect;                 // the viewport on the logical screen

  float aspect() const { return pixelRect.height > 0.0f ? pixelRect.width / pixelRect.height : 1.0f; }

  // World point → (screen x, screen y, depth). A perspective view cannot place points at or
  // behind the camera's plane; those come out with a depth <= 0 and x, y meaningless.
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  // (screen x, screen y, depth) → the world point at that depth in front of the camera.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  // From the near plane through the screen point (orthographic: along the forward axis).
  Ray ScreenPointToRay(const Vector2& screen) const;

 private:
  // Half the view's size at `depth`, world units.
  Vector2 HalfExtentsAt(float depth) const;
};

}  // namespace engine
