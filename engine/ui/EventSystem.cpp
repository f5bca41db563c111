/*
 * Turns each frame's touches into press, drag, release and click events on UI objects.
 * DispatchPointer first refreshes the canvases, because the hit tests read the rectangles that the
 * refresh updates, and then steps each touch through ProcessTouch. What must survive between
 * frames for a finger lives in its entry in pointers_, created on the press and erased after the
 * release. Every hit test goes through RaycastAll, whose result is front-most first because
 * ActiveRootCanvases sorts the canvases and RaycastCanvas reverses the drawing order within each.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cassert>

#include "engine/runtime/ModuleRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/input/InputState.h"
#include "engine/input/Touch.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {

// Where an object comes in the render module's walk: active scene first, then the persistent
// one, then depth first through the hierarchy.
std::vector<int> WalkPosition(const Transform& transform, Runtime& runtime) {
  // Built from the object upwards and then reversed, so comparing two paths goes scene first and
  // root before child. A child with sibling index 2 under a root with index 1 in the active scene
  // gives {0, 1, 2}, which sorts after its parent's {0, 1}.
  std::vector<int> path;
  for (const Transform* at = &transform; at; at = at->parent()) path.push_back(at->GetSiblingIndex());
  const Scene* scene = transform.gameObject().scene();
  path.push_back(scene == &runtime.scenes.GetActiveScene() ? 0 : 1);
  std::reverse(path.begin(), path.end());
  return path;
}

// Depth first, in drawing order, through the active objects below (and with) `at`.
template <class Visit>
void VisitActive(Transform& at, Visit&& visit) {
  // An inactive or dying object cuts off its whole subtree. The parent is visited before its
  // children, which both the depth count in RaycastCanvas and the layout order in RefreshCanvases
  // rely on.
  if (!at.gameObject().activeInHierarchy() || at.gameObject().IsDestroyPending()) return;
  visit(at.gameObject());
  for (Transform* child : at.children()) VisitActive(*child, visit);
}

bool ShouldStartDrag(const PointerEventData& data, int threshold) {
  if (!data.useDragThreshold) return true;
  // Squared lengths are compared, so no root is needed. With a threshold of 10, a pointer (6, 8)
  // away from its press gives 36 + 64 = 100 and starts the drag.
  return (data.pressPosition - data.position).sqrMagnitude() >= static_cast<float>(threshold * threshold);
}

}  // namespace

EventSystem& EventSystem::Current() {
  EventSystem* found = Runtime::Current().FindModule<EventSystem>();
  assert(found && "the UI module is registered by the engine library");
  return *found;
}

void EventSystem::RegisterCanvas(Canvas& canvas) {
  // Registering a canvas twice changes nothing; a duplicate entry would report its graphics twice
  // in each raycast.
  if (std::find(canvases_.begin(), canvases_.end(), Ref<Canvas>(&canvas)) == canvases_.end()) {
    canvases_.emplace_back(&canvas);
  }
}

std::vector<Canvas*> EventSystem::ActiveRootCanvases() const {
  struct Entry {
    Canvas* canvas;
    int bucket;
    float distance;
    std::vector<int> walk;
  };
  std::vector<Entry> entries;
  for (const Ref<Canvas>& ref : canvases_) {
    Canvas* canvas = ref.Get();
    // Nested canvases are left out because the walk from their root canvas already reaches their
    // graphics.
    if (!canvas || canvas->IsDestroyPending() || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
    entries.push_back({canvas, canvas->eventCamera() ? 0 : 1, canvas->CameraDistance(),
                       WalkPosition(canvas->transform(), runtime_)});
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    // The bucket decides before sortingOrder, so an overlay canvas (1) with order 0 still comes
    // before a camera canvas (0) with order 5. The walk is compared in reverse, which puts the
    // canvas drawn later in front.
    if (a.bucket != b.bucket) return a.bucket > b.bucket;
    if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder > b.canvas->sortingOrder;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.walk > b.walk;
  });
  std::vector<Canvas*> canvases;
  for (const Entry& entry : entries) canvases.push_back(entry.canvas);
  return canvases;
}

void EventSystem::RaycastCanvas(Canvas& canvas, Vector2 screenPoint, std::vector<RaycastResult>& results) const {
  const Camera* camera = canvas.eventCamera();
  std::vector<RaycastResult> hits;
  int depth = 0;
  VisitActive(canvas.transform(), [&](GameObject& object) {
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
      // Counted before the tests below, so a graphic that is not hit still uses up a number. If
      // graphics 0, 1 and 2 are visited and 1 is missed, the hits are appended as 2, then 0.
      const int graphicDepth = depth++;
      RectTransform* rect = graphic->rectTransform();
      Canvas* nearest = graphic->canvas();
      // nearest may be a nested canvas that is disabled while the root is enabled. It needs no
      // null check because the walk starts at a canvas's own object.
      if (!rect || !graphic->raycastTarget || !graphic->isActiveAndEnabled() || !nearest->isActiveAndEnabled()) continue;
      Vector3 world;
      // The screen point is first put on the rectangle's plane and then taken into its local
      // space, so the containment test also holds for rotated or scaled rectangles.
      if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, screenPoint, camera, world)) continue;
      if (!rect->rect().Contains(Vector2(rect->InverseTransformPoint(world)))) continue;
      if (!RectMask2D::Admits(graphic->transform(), screenPoint, canvas)) continue;
      if (!CanvasGroup::EffectOn(graphic->transform()).blocksRaycasts) continue;
      RaycastResult hit;
      hit.gameObject = &object;
      hit.graphic = graphic;
      hit.canvas = &canvas;
      hit.sortingOrder = canvas.sortingOrder;
      hit.depth = graphicDepth;
      hit.distance = camera ? camera->WorldToScreenPoint(world).z : 0.0f;
      hit.screenPosition = screenPoint;
      hit.worldPosition = world;
      hits.push_back(hit);
    }
  });
  // Drawn later is in front.
  results.insert(results.end(), hits.rbegin(), hits.rend());
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
  std::vector<RaycastResult> results;
  for (Canvas* canvas : ActiveRootCanvases()) RaycastCanvas(*canvas, screenPoint, results);
  // Numbered only once all canvases are in, so index is the position in the combined front-to-back
  // list.
  for (size_t i = 0; i < results.size(); ++i) results[i].index = static_cast<int>(i);
  return results;
}

RaycastResult EventSystem::FrontMost(Vector2 screenPoint) const {
  std::vector<RaycastResult> results = RaycastAll(screenPoint);
  return results.empty() ? RaycastResult() : results.front();
}

bool EventSystem::IsPointerOverGameObject() const { return pointerOverUi_; }

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  for (const Pointer& pointer : pointers_) {
    if (pointer.data.pointerId == pointerId) return pointer.pointerOverUi;
  }
  return false;
}

// Reads the raycast stored by ProcessPress; later moves update only pointerCurrentRaycast, so the
// answer does not follow the finger. An unknown finger gives false.
bool EventSystem::PressTakenByUi(int pointerId) const {
  const PointerEventData* data = PointerData(pointerId);
  return data && data->pointerPressRaycast.isValid();
}

const PointerEventData* EventSystem::PointerData(int pointerId) const {
  for (const Pointer& pointer : pointers_) {
    if (pointer.data.pointerId == pointerId) return &pointer.data;
  }
  return nullptr;
}

EventSystem::Pointer* EventSystem::FindPointer(int fingerId) {
  for (Pointer& pointer : pointers_) {
    if (pointer.data.pointerId == fingerId) return &pointer;
  }
  return nullptr;
}

void EventSystem::RefreshCanvases() {
  std::erase_if(canvases_, [](const Ref<Canvas>& canvas) { return !canvas; });
  for (Canvas* canvas : ActiveRootCanvases()) {
    // The root rectangle comes first because the grids measure rectangles below it. Since parents
    // are visited before children, an outer grid has sized its cells before a grid on one of those
    // cells reads its own size.
    canvas->UpdateRootRect();
    VisitActive(canvas->transform(), [](GameObject& object) {
      for (GridLayoutGroup* grid : object.GetComponents<GridLayoutGroup>()) {
        if (grid->isActiveAndEnabled()) grid->ApplyLayout();
      }
      for (Selectable* selectable : object.GetComponents<Selectable>()) selectable->ApplyTint();
    });
  }
}

void EventSystem::DispatchPointer() {
  RefreshCanvases();
  const InputState& input = runtime_.input;
  pointerOverUi_ = FrontMost(Vector2(input.mousePosition())).isValid();
  // Assigned anew every frame, so a claim lasts only for the frame in which the button went down.
  pointerDownClaimed_ = input.GetMouseButtonDown(0) && pointerOverUi_;
  // A copy: handlers may do anything, but this frame's touches are fixed.
  const std::vector<Touch> touches = input.touches();
  for (const Touch& touch : touches) ProcessTouch(touch);
}

void EventSystem::LateAdvance() { RefreshCanvases(); }

void EventSystem::ProcessTouch(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) {
    // Clearing any entry left under this id keeps at most one entry per finger, which the lookups
    // by id depend on.
    std::erase_if(pointers_, [&](const Pointer& pointer) { return pointer.data.pointerId == touch.fingerId; });
    Pointer& pointer = pointers_.emplace_back();
    pointer.data.pointerId = touch.fingerId;
    pointer.data.position = touch.position;
    ProcessPress(pointer);
    return;
  }
  // A finger that went down before the event system saw it takes no part.
  Pointer* pointer = FindPointer(touch.fingerId);
  if (!pointer) return;
  // An ended touch is moved first, so its last movement still reaches the drag handlers before the
  // release. The entry is erased only after ProcessRelease, which works on it by reference.
  if (touch.phase != TouchPhase::Canceled) ProcessMove(*pointer, touch);
  if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
    ProcessRelease(*pointer, touch.phase == TouchPhase::Canceled);
    std::erase_if(pointers_, [&](const Pointer& entry) { return entry.data.pointerId == touch.fingerId; });
  }
}

void EventSystem::DeselectUnlessSelecting(GameObject* pressed) {
  // The search goes upwards, so pressing a child of the selected object keeps the selection.
  // Pressing empty space finds null and clears it. This never makes a selection itself.
  GameObject* selecting = ExecuteEvents::GetEventHandler<Selectable>(pressed);
  if (selecting != selected_.Get()) selected_.Reset();
}

void EventSystem::ProcessPress(Pointer& pointer) {
  PointerEventData& data = pointer.data;
  data.delta = Vector2::zero();
  data.pressPosition = data.position;
  data.eligibleForClick = true;
  data.dragging = false;
  data.useDragThreshold = true;
  data.pointerCurrentRaycast = FrontMost(data.position);
  data.pointerPressRaycast = data.pointerCurrentRaycast;
  pointer.pointerOverUi = data.pointerCurrentRaycast.isValid();

  GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
  // Done before PointerDown is sent, so a selection made by a handler is not cleared again by the
  // same press.
  DeselectUnlessSelecting(over);
  GameObject* pressed = ExecuteEvents::ExecuteHierarchy(over, data, ExecuteEvents::pointerDownHandler);
  // An object that handles only clicks must still be recorded as pressed, or the comparison in
  // ProcessRelease could never match it.
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  data.pointerPress = pressed;
  data.rawPointerPress = over;
  // Searched from the object hit, not from the pressed one, so a scroll view above a button can
  // take the drag while the button holds the press.
  data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
  if (GameObject* drag = data.pointerDrag.Get()) {
    ExecuteEvents::Execute(drag, data, ExecuteEvents::initializePotentialDrag);
  }
}

void EventSystem::ProcessMove(Pointer& pointer, const Touch& touch) {
  PointerEventData& data = pointer.data;
  // Must be computed before position is overwritten on the next line.
  data.delta = touch.position - data.position;
  data.position = touch.position;
  const bool moving = data.delta.sqrMagnitude() > 0.0f;
  if (moving) {
    data.pointerCurrentRaycast = FrontMost(data.position);
    pointer.pointerOverUi = data.pointerCurrentRaycast.isValid();
  }
  // A resting finger sends no Drag. Small steps still add up, because the threshold is measured
  // from the press: in steps of 3 pixels against 10, the drag begins on the fourth, at 12.
  if (!moving || !data.pointerDrag) return;

  if (!data.dragging && ShouldStartDrag(data, pixelDragThreshold)) {
    ExecuteEvents::Execute(data.pointerDrag.Get(), data, ExecuteEvents::beginDragHandler);
    data.dragging = true;
  }
  if (!data.dragging) return;
  // A drag that another object takes ends the press: no click follows (a BeginDrag handler
  // that cancels the drag ends it the same way).
  if (data.pointerPress != data.pointerDrag) {
    // Sent once: pointerPress is reset below, and Execute ignores a null target on later moves.
    // When the same object holds press and drag this block is skipped, so a click may still follow
    // the drag.
    ExecuteEvents::Execute(data.pointerPress.Get(), data, ExecuteEvents::pointerUpHandler);
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
  }
  ExecuteEvents::Execute(data.pointerDrag.Get(), data, ExecuteEvents::dragHandler);
}

void EventSystem::ProcessRelease(Pointer& pointer, bool canceled) {
  PointerEventData& data = pointer.data;
  // Cast again even if the finger did not move, since the UI may have changed beneath it.
  data.pointerCurrentRaycast = FrontMost(data.position);
  pointer.pointerOverUi = data.pointerCurrentRaycast.isValid();
  GameObject* over = data.pointerCurrentRaycast.gameObject.Get();

  ExecuteEvents::Execute(data.pointerPress.Get(), data, ExecuteEvents::pointerUpHandler);
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  // The null check matters because two null objects would compare equal. The click handler is
  // looked up after PointerUp, so one that PointerUp disabled gets no click.
  if (!canceled && data.eligibleForClick && data.pointerPress && data.pointerPress.Get() == clickHandler) {
    ExecuteEvents::Execute(clickHandler, data, ExecuteEvents::pointerClickHandler);
  }
  if (data.dragging && data.pointerDrag) {
    ExecuteEvents::Execute(data.pointerDrag.Get(), data, ExecuteEvents::endDragHandler);
  }
  data.eligibleForClick = false;
  data.dragging = false;
  data.pointerPress.Reset();
  data.rawPointerPress.Reset();
  data.pointerDrag.Reset();
}

namespace {
// Initialising this constant performs the registration; the factory then builds an EventSystem for
// the Runtime it is given.
[[maybe_unused]] const bool moduleRegistered = [] {
  RegisterModule(ModuleOrder::Ui, [](Runtime& runtime) { return std::make_unique<EventSystem>(runtime); });
  return true;
}();
}  // namespace

}  // namespace engine
