#pragma once
// InputState: the touches and the pointer of the current frame. The platform queues raw contact
// events at any time; BeginFrame (step 1 of the frame) turns the queue into this frame's touches,
// so everything the game reads is constant for the whole frame.
//
// Positions are pixels of the logical screen (the size given to the constructor), origin at the
// bottom-left, y up. Finger ids are the platform's; the SDL mapper gives the mouse finger 0.
//
// Per frame a finger makes at most one phase transition (going down, going up or being
// cancelled); events that would make a second one stay queued, in order, for the next frame. So
// a down and an up queued between two frames give Began, then Ended one frame later, and a quick
// tap is never lost. Any number of moves between frames fold into one Moved.
//
// The pointer ("mouse") is the primary contact: the one that began while no other contact was
// held (the lowest finger id if several began in the same frame). It stays the pointer until it
// ends (a cancel counts as its release); contacts that begin while another is held never drive it.
// It is a view of that touch, not a contact of its own: one press is seen once in the touch list
// and once as the pointer, in the same frames at the same place, whether it comes from the mouse
// (finger 0), a finger or a script, and every level reads it so (docs/input-script.md).
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/Touch.h"

namespace engine {

class InputState {
 public:
  InputState(int screenWidth = 1080, int screenHeight = 1920);

  // Platform side. Events take effect at the next BeginFrame, in the order queued.
  void QueueDown(int fingerId, Vector2 screenPosition);
  void QueueMove(int fingerId, Vector2 screenPosition);
  void QueueUp(int fingerId, Vector2 screenPosition);
  void QueueCancel(int fingerId);

  void BeginFrame();

  // Game side. Only button 0 (the pointer) is ever pressed; other buttons read false.
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButton(int button) const;
  bool GetMouseButtonUp(int button) const;
  // The pointer's position (z = 0); it keeps its last position after release, (0, 0) before
  // the first contact.
  Vector3 mousePosition() const;

  // This frame's contacts in the order they began, including those that ended this frame.
  int touchCount() const;
  // An index out of range is logged and gives a Canceled touch with finger id -1.
  Touch GetTouch(int index) const;
  const std::vector<Touch>& touches() const { return touches_; }

  // Whether the device has a touch screen (the platform sets it; false until then).
  bool touchSupported() const { return touchSupported_; }
  void SetTouchSupported(bool supported) { touchSupported_ = supported; }

  int ScreenWidth() const { return screenWidth_; }
  int ScreenHeight() const { return screenHeight_; }

 private:
  enum class ContactEventKind { Down, Move, Up, Cancel };
  struct ContactEvent {
    ContactEventKind kind;
    int fingerId;
    Vector2 position;
  };
  struct Contact {
    Touch touch;
    Vector2 previousPosition;
    bool transitioned;  // began, ended or was cancelled this frame
  };
  enum class Outcome { Applied, Dropped, Deferred };

  void StartContactsOfFrame();
  Outcome Apply(const ContactEvent& event);
  void FinishContactsOfFrame();
  void UpdatePointer();
  Contact* FindContact(int fingerId);

  int screenWidth_;
  int screenHeight_;
  bool touchSupported_ = false;
  std::vector<ContactEvent> queue_;
  std::vector<Contact> contacts_;
  std::vector<Touch> touches_;

  struct Pointer {
    bool active = false;  // a contact is the pointer (held, or ended this frame)
    int fingerId = 0;
    Vector2 position{0.0f, 0.0f};
    bool down = false;
    bool held = false;
    bool up = false;
  };
  Pointer pointer_;
};

}  // namespace engine
