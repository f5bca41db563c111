/*
 * Turns queued contact events into per-frame touches and one mouse-like pointer. The Queue methods
 * only append; BeginFrame removes the contacts that ended last frame, applies the queue, works out
 * deltas and phases, and then updates the pointer from the result. A finger goes down or up at
 * most once a frame, and what does not fit stays queued. The getters read what the last BeginFrame
 * left, so their answers hold still until the next one.
 */
#include "engine/input/InputState.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
bool IsFinished(TouchPhase phase) {
  return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}
}  // namespace

InputState::InputState(int screenWidth, int screenHeight)
    : screenWidth_(screenWidth), screenHeight_(screenHeight) {}

void InputState::QueueDown(int fingerId, Vector2 screenPosition) {
  queue_.push_back({ContactEventKind::Down, fingerId, screenPosition});
}

void InputState::QueueMove(int fingerId, Vector2 screenPosition) {
  queue_.push_back({ContactEventKind::Move, fingerId, screenPosition});
}

void InputState::QueueUp(int fingerId, Vector2 screenPosition) {
  queue_.push_back({ContactEventKind::Up, fingerId, screenPosition});
}

void InputState::QueueCancel(int fingerId) {
  queue_.push_back({ContactEventKind::Cancel, fingerId, Vector2{0.0f, 0.0f}});
}

void InputState::BeginFrame() {
  StartContactsOfFrame();

  // Once one event of a finger waits for the next frame, all its later events wait too, so a
  // finger's events are always applied in the order they were queued.
  std::vector<ContactEvent> deferred;
  std::vector<int> waitingFingers;
  for (const ContactEvent& event : queue_) {
    const bool waiting = std::ranges::find(waitingFingers, event.fingerId) != waitingFingers.end();
    // For a tap, Down is applied and Up comes back Deferred, so the finger is added to
    // waitingFingers and Up leads its events next frame. Other fingers in the queue are still
    // applied now.
    if (waiting || Apply(event) == Outcome::Deferred) {
      deferred.push_back(event);
      if (!waiting) waitingFingers.push_back(event.fingerId);
    }
  }
  queue_ = std::move(deferred);

  FinishContactsOfFrame();
  UpdatePointer();
}

void InputState::StartContactsOfFrame() {
  // Ended and canceled contacts stay visible for one frame. They must go before the queue is
  // applied, or a new Down of the same finger would be ignored as a second one.
  std::erase_if(contacts_, [](const Contact& contact) { return IsFinished(contact.touch.phase); });
  for (Contact& contact : contacts_) {
    // The baseline for this frame's delta, taken before any queued move changes the position.
    contact.previousPosition = contact.touch.position;
    contact.transitioned = false;
  }
}

InputState::Outcome InputState::Apply(const ContactEvent& event) {
  Contact* contact = FindContact(event.fingerId);
  // A contact that went down or up this frame takes nothing more, not even a move, so Began and
  // Ended each get a frame of their own.
  if (contact && contact->transitioned) return Outcome::Deferred;

  switch (event.kind) {
    case ContactEventKind::Down:
      if (contact) {
        LogWarning("Input: finger " + std::to_string(event.fingerId) +
                   " went down while already down; the second down is ignored");
        return Outcome::Dropped;
      }
      // previousPosition starts at the down position, which makes the first delta zero.
      // transitioned starts true so that FinishContactsOfFrame keeps Began.
      contacts_.push_back({Touch{event.fingerId, event.position, {0.0f, 0.0f}, TouchPhase::Began},
                           event.position, true});
      return Outcome::Applied;
    case ContactEventKind::Move:
      // Motion without a contact is a hovering mouse: nothing to track.
      if (!contact) return Outcome::Dropped;
      contact->touch.position = event.position;
      return Outcome::Applied;
    case ContactEventKind::Up:
    case ContactEventKind::Cancel:
      if (!contact) {
        LogWarning("Input: finger " + std::to_string(event.fingerId) +
                   " went up without going down; ignored");
        return Outcome::Dropped;
      }
      if (event.kind == ContactEventKind::Up) {
        contact->touch.position = event.position;
        contact->touch.phase = TouchPhase::Ended;
      } else {
        // A cancel carries no real position, so the contact keeps its last one.
        contact->touch.phase = TouchPhase::Canceled;
      }
      contact->transitioned = true;
      return Outcome::Applied;
  }
  return Outcome::Dropped;
}

void InputState::FinishContactsOfFrame() {
  touches_.clear();
  for (Contact& contact : contacts_) {
    Touch& touch = contact.touch;
    // Several moves in a frame merge into one delta: from x = 10, moves to 14 and then 20 give 10.
    touch.deltaPosition = touch.position - contact.previousPosition;
    if (!contact.transitioned) {
      touch.phase = touch.position == contact.previousPosition ? TouchPhase::Stationary
                                                               : TouchPhase::Moved;
    }
    touches_.push_back(touch);
  }
}

void InputState::UpdatePointer() {
  // Only the flags are cleared. The position stays, so mousePosition() keeps the last point after
  // the finger is gone.
  pointer_.down = false;
  pointer_.up = false;
  pointer_.held = false;

  // The pointer stays with its finger through the frame in which that finger ends, so the release
  // can be reported. The lookup fails a frame later, unless the same finger has gone down again.
  const Contact* pointerContact = pointer_.active ? FindContact(pointer_.fingerId) : nullptr;
  if (!pointerContact) {
    pointer_.active = false;
    const bool anotherHeld = std::ranges::any_of(contacts_, [](const Contact& contact) {
      return !contact.transitioned;
    });
    // A finger held since an earlier frame does not take over the pointer, and it keeps new
    // fingers from doing so. If finger 0 lifts while finger 1 is held, the pointer stays inactive
    // until finger 1 has lifted and some finger begins.
    if (anotherHeld) return;
    for (const Contact& contact : contacts_) {
      if (contact.touch.phase != TouchPhase::Began) continue;
      // Of several fingers that began in this frame, the lowest id wins, whatever order they were
      // queued in.
      if (!pointerContact || contact.touch.fingerId < pointerContact->touch.fingerId) {
        pointerContact = &contact;
      }
    }
    if (!pointerContact) return;
    pointer_.active = true;
    pointer_.fingerId = pointerContact->touch.fingerId;
  }

  const TouchPhase phase = pointerContact->touch.phase;
  pointer_.position = pointerContact->touch.position;
  pointer_.down = phase == TouchPhase::Began;
  pointer_.up = IsFinished(phase);
  // Held is already true in the frame of the press and false in the frame of the release.
  pointer_.held = !pointer_.up;
}

InputState::Contact* InputState::FindContact(int fingerId) {
  auto found = std::ranges::find_if(
      contacts_, [fingerId](const Contact& contact) { return contact.touch.fingerId == fingerId; });
  return found == contacts_.end() ? nullptr : &*found;
}

bool InputState::GetMouseButtonDown(int button) const { return button == 0 && pointer_.down; }
bool InputState::GetMouseButton(int button) const { return button == 0 && pointer_.held; }
bool InputState::GetMouseButtonUp(int button) const { return button == 0 && pointer_.up; }

Vector3 InputState::mousePosition() const { return Vector3(pointer_.position); }

int InputState::touchCount() const { return static_cast<int>(touches_.size()); }

Touch InputState::GetTouch(int index) const {
  if (index < 0 || index >= touchCount()) {
    LogError("Input.GetTouch: index " + std::to_string(index) + " is out of range (touchCount is " +
             std::to_string(touchCount()) + "); check touchCount first");
    // A canceled touch with finger id -1 lets the caller carry on without seeing a press or a
    // move.
    return Touch{-1, {0.0f, 0.0f}, {0.0f, 0.0f}, TouchPhase::Canceled};
  }
  return touches_[index];
}

}  // namespace engine
