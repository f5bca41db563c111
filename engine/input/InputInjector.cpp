/*
 * Passes contacts straight to the wrapped state's queue, and builds a tap from Down followed by
 * Up, in that order, so it is queued like two separate calls.
 */
#include "engine/input/InputInjector.h"

namespace engine {

void InputInjector::Down(Vector2 screenPosition, int fingerId) {
  state_.QueueDown(fingerId, screenPosition);
}

void InputInjector::Move(Vector2 screenPosition, int fingerId) {
  state_.QueueMove(fingerId, screenPosition);
}

void InputInjector::Up(Vector2 screenPosition, int fingerId) {
  state_.QueueUp(fingerId, screenPosition);
}

void InputInjector::Cancel(int fingerId) { state_.QueueCancel(fingerId); }

void InputInjector::Tap(Vector2 screenPosition, int fingerId) {
  Down(screenPosition, fingerId);
  Up(screenPosition, fingerId);
}

}  // namespace engine
