#pragma once
// The pointer-event handler interfaces. A component receives an event by deriving from the
// interface as well as from Behaviour (or Component):
//
//   class Knob : public Behaviour, public IPointerDownHandler, public IDragHandler { ... };
//
// The event system sends each event to the first object, from the object hit upwards through
// its parents, that has an active and enabled component implementing the interface, and then
// to every such component of that object, in component order. Disabled components (and
// components of inactive objects) receive nothing.
//
// Order of one gesture: on the press PointerDown, then InitializePotentialDrag to the object
// that would take a drag; once the pointer has moved the drag threshold from where it was
// pressed BeginDrag, then Drag for each move (the frame of BeginDrag included, and the release
// frame when the finger moved in it); on the release PointerUp, then Click (when released over
// the object that took the press), then EndDrag. When the drag goes to another object than the
// press (a scroll view behind a button), the pressed object gets its PointerUp as the drag
// begins and no Click. A BeginDrag handler cancels the drag by clearing eventData.pointerDrag:
// no Drag or EndDrag follows, and the press ends the same way. A cancelled touch gives
// PointerUp and EndDrag but no Click.
namespace engine {

class PointerEventData;

class IPointerDownHandler {
 public:
  virtual void OnPointerDown(PointerEventData& eventData) = 0;

 protected:
  ~IPointerDownHandler() = default;
};

class IPointerUpHandler {
 public:
  virtual void OnPointerUp(PointerEventData& eventData) = 0;

 protected:
  ~IPointerUpHandler() = default;
};

class IPointerClickHandler {
 public:
  virtual void OnPointerClick(PointerEventData& eventData) = 0;

 protected:
  ~IPointerClickHandler() = default;
};

// Sent on the press to the object that would receive the drag, before any threshold is
// crossed (a scroll view stops its inertia here).
class IInitializePotentialDragHandler {
 public:
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;

 protected:
  ~IInitializePotentialDragHandler() = default;
};

class IBeginDragHandler {
 public:
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;

 protected:
  ~IBeginDragHandler() = default;
};

class IDragHandler {
 public:
  virtual void OnDrag(PointerEventData& eventData) = 0;

 protected:
  ~IDragHandler() = default;
};

class IEndDragHandler {
 public:
  virtual void OnEndDrag(PointerEventData& eventData) = 0;

 protected:
  ~IEndDragHandler() = default;
};

}  // namespace engine
