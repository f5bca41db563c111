#pragma once
// ExecuteEvents: sending a pointer event to an object by hand, the way the event system does.
//
//   PointerEventData data;
//   data.position = Vector2(Input().mousePosition());
//   ExecuteEvents::Execute(tool, data, ExecuteEvents::endDragHandler);
//
// Execute calls every active and enabled handler component on `target` (in component order);
// ExecuteHierarchy sends to the first object from `target` up through its parents that has
// one. Handlers are gathered before any is called, so a handler that disables another still
// lets it run, but one that is destroyed before its turn is skipped.
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ExecuteEvents {

template <class Handler>
using EventFunction = void (Handler::*)(PointerEventData&);

inline constexpr EventFunction<IPointerDownHandler> pointerDownHandler = &IPointerDownHandler::OnPointerDown;
inline constexpr EventFunction<IPointerUpHandler> pointerUpHandler = &IPointerUpHandler::OnPointerUp;
inline constexpr EventFunction<IPointerClickHandler> pointerClickHandler = &IPointerClickHandler::OnPointerClick;
inline constexpr EventFunction<IInitializePotentialDragHandler> initializePotentialDrag =
    &IInitializePotentialDragHandler::OnInitializePotentialDrag;
inline constexpr EventFunction<IBeginDragHandler> beginDragHandler = &IBeginDragHandler::OnBeginDrag;
inline constexpr EventFunction<IDragHandler> dragHandler = &IDragHandler::OnDrag;
inline constexpr EventFunction<IEndDragHandler> endDragHandler = &IEndDragHandler::OnEndDrag;

namespace detail {
// Whether a component takes events now: a behaviour when active and enabled, another component
// when its object is active.
bool ReceivesEvents(const Component& component);
}  // namespace detail

// The handler components on `target` that receive events now.
template <class Handler>
std::vector<Ref<Component>> HandlersOn(const GameObject& target) {
  std::vector<Ref<Component>> handlers;
  for (Component* component : target.components()) {
    if (component->IsDestroyPending() || !dynamic_cast<Handler*>(component)) continue;
    if (detail::ReceivesEvents(*component)) handlers.emplace_back(component);
  }
  return handlers;
}

template <class Handler>
bool CanHandleEvent(const GameObject& target) {
  for (Component* component : target.components()) {
    if (!component->IsDestroyPending() && dynamic_cast<Handler*>(component) && detail::ReceivesEvents(*component)) {
      return true;
    }
  }
  return false;
}

// Returns whether any handler was called.
template <class Handler>
bool Execute(GameObject* target, PointerEventData& data, EventFunction<Handler> function) {
  if (!target || target->IsDestroyPending()) return false;
  const std::vector<Ref<Component>> handlers = HandlersOn<Handler>(*target);
  for (const Ref<Component>& handler : handlers) {
    Component* component = handler.Get();
    if (!component || component->IsDestroyPending()) continue;
    (dynamic_cast<Handler*>(component)->*function)(data);
  }
  return !handlers.empty();
}

// The first object from `start` up through its parents with a handler that receives events.
template <class Handler>
GameObject* GetEventHandler(GameObject* start) {
  for (Transform* at = start ? &start->transform() : nullptr; at; at = at->parent()) {
    if (CanHandleEvent<Handler>(at->gameObject())) return &at->gameObject();
  }
  return nullptr;
}

// Sends to GetEventHandler(start) and returns that object, or null when nothing handled it.
template <class Handler>
GameObject* ExecuteHierarchy(GameObject* start, PointerEventData& data, EventFunction<Handler> function) {
  GameObject* handler = GetEventHandler<Handler>(start);
  if (handler) Execute(handler, data, function);
  return handler;
}

}  // namespace engine::ExecuteEvents
