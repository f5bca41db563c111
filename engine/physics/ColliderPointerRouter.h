#pragma once
// ColliderPointerRouter: the collider pointer hooks of one Runtime, at frame step 4 after the UI.
//
// Press (the frame the pointer goes down, unless the UI took that press): the pointer's point in
// the world, through the main camera, picks one 2D object and one 3D collider; each picked object
// gets OnMouseDown.
//
// The 2D pick is the front-most object under the point that takes presses: of the colliders at
// the point, only those whose object has an active and enabled ColliderPointerHandler behaviour
// compete, ranked as drawn (FrontMostSprite.h: a sprite above an object without one, then sorting
// layer, sorting order and hierarchy order). Everything else is transparent to presses: pieces
// that read the pointer themselves, scenery, a ring lying on a picture. So a large tap area
// without a sprite (a chest, a picture) takes the presses that no object in front of it takes,
// and an object that takes presses keeps them from the tap areas behind it. The 3D pick is the
// nearest collider along the camera's ray. Layer "Ignore Raycast" is never picked.
//
// Drag: every later frame while the pointer stays down, OnMouseDrag to each pressed object,
// whether or not the pointer moved. Release: the frame it goes up, OnMouseUp to each pressed
// object wherever the pointer is.
// The hooks go to the object, not to its collider: a pressed object whose collider is disabled
// mid-press still gets its drags and its release. An object that is destroyed or deactivated
// meanwhile gets nothing more. Hooks go to the object's active and enabled handlers.
#include "engine/scene/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class Runtime;

class ColliderPointerRouter {
 public:
  void Dispatch(Runtime& runtime);

 private:
  void Press(Runtime& runtime);
  enum class Hook { Down, Drag, Up };
  static void Send(const Ref<GameObject>& target, Hook hook);

  Ref<GameObject> pressed2D_;
  Ref<GameObject> pressed3D_;
};

}  // namespace engine
