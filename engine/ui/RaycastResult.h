#pragma once
// RaycastResult: one graphic under a screen point, as EventSystem::RaycastAll gives it. The
// references read empty once their objects are destroyed.
#include "engine/scene/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;
class Graphic;

struct RaycastResult {
  Ref<GameObject> gameObject;  // the graphic's object
  Ref<Graphic> graphic;
  Ref<Canvas> canvas;          // the root canvas it is drawn on
  int sortingOrder = 0;        // that canvas's
  int depth = 0;               // its place in the canvas's drawing order (later draws on top)
  float distance = 0.0f;       // depth in front of the camera, world units (0 on an overlay canvas)
  int index = 0;               // its place in the list, 0 for the front-most
  Vector2 screenPosition;
  Vector3 worldPosition;       // the hit point on the graphic's plane

  bool isValid() const { return static_cast<bool>(gameObject); }
};

}  // namespace engine
