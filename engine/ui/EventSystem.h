#pragma once
// EventSystem: the UI's pointer events, one per Runtime (an engine module, frame step 4, before
// the world's collider pointer hooks). Each frame it turns the touches of InputState into
// pointer events on the graphics of the canvases (EventInterfaces.h has the order), keeps the
// selected object, and keeps the canvases' rectangles, grid layouts and button tints current.
//
// Raycasts: every active, enabled graphic with raycastTarget whose rectangle holds the point,
// that no canvas group above it stops (blocksRaycasts) and no clip mask above it cuts away.
// Front-most first: overlay canvases before camera canvases, then the higher canvas
// sortingOrder, then the nearer camera canvas, then the graphic drawn later (hierarchy order
// within a canvas; among equal canvases, the one drawn later). This is the reverse of the order
// in which they are drawn.
//
// The drag threshold is 10 pixels of the logical screen (1080 wide), measured from the press.
//
// A press the UI takes stays from the world: when this frame's pointer press (the press of
// Input()'s pointer) lands on any raycast target, pointerDownClaimed() is true for the rest of
// the frame and the world's collider pointer hooks skip that press.
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/runtime/Module.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Canvas;
class Runtime;
struct Touch;

class EventSystem final : public Module {
 public:
  static constexpr int kDefaultDragThreshold = 10;

  explicit EventSystem(Runtime& runtime) : runtime_(runtime) {}

  // The event system of the running Runtime.
  static EventSystem& Current();

  // Pixels the pointer must move from its press before a drag begins.
  int pixelDragThreshold = kDefaultDragThreshold;

  // Every graphic under `screenPoint`, front-most first.
  std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;

  // Whether the pointer (the mouse, or the first touch) is over a raycast target now; with a
  // finger id, whether that finger is.
  bool IsPointerOverGameObject() const;
  bool IsPointerOverGameObject(int pointerId) const;
  // Whether this frame's press of the pointer landed on the UI (see above).
  bool pointerDownClaimed() const { return pointerDownClaimed_; }
  // Whether the press of a finger that is down landed on a raycast target: the whole gesture
  // belongs to the UI (a panel, a button, a form), wherever the finger is now.
  bool PressTakenByUi(int pointerId) const;

  GameObject* currentSelectedGameObject() const { return selected_.Get(); }
  void SetSelectedGameObject(GameObject* selected) { selected_ = selected; }

  // The state of a finger that is down, or null. Valid until the next frame's pointer events.
  const PointerEventData* PointerData(int pointerId) const;

  // Canvases join when they awake; the event system forgets them when they are destroyed.
  void RegisterCanvas(Canvas& canvas);
  // The root canvases that are active and enabled, front-most first.
  std::vector<Canvas*> ActiveRootCanvases() const;
  // Brings every canvas's rectangle, its grid layouts and its button tints up to date (the
  // module does this each frame before the pointer events and after LateUpdate).
  void RefreshCanvases();

  void DispatchPointer() override;
  void LateAdvance() override;

 private:
  struct Pointer {
    PointerEventData data;
    bool pointerOverUi = false;
  };

  Pointer* FindPointer(int fingerId);
  void ProcessTouch(const Touch& touch);
  void ProcessPress(Pointer& pointer);
  void ProcessMove(Pointer& pointer, const Touch& touch);
  void ProcessRelease(Pointer& pointer, bool canceled);
  void DeselectUnlessSelecting(GameObject* pressed);
  RaycastResult FrontMost(Vector2 screenPoint) const;
  void RaycastCanvas(Canvas& canvas, Vector2 screenPoint, std::vector<RaycastResult>& results) const;

  Runtime& runtime_;
  std::vector<Ref<Canvas>> canvases_;
  std::vector<Pointer> pointers_;
  Ref<GameObject> selected_;
  bool pointerDownClaimed_ = false;
  bool pointerOverUi_ = false;
};

}  // namespace engine
