#pragma once
// InputInjector: the one way to feed contacts into an InputState (the SDL mapper, the input
// script and tests all use it). Positions are screen pixels, origin bottom-left. The injector
// only queues; the events take effect at the state's next BeginFrame. It must not outlive the
// state it wraps.
#include "engine/core/Vector2.h"
#include "engine/input/InputState.h"

namespace engine {

class InputInjector {
 public:
  explicit InputInjector(InputState& state) : state_(state) {}

  void Down(Vector2 screenPosition, int fingerId = 0);
  void Move(Vector2 screenPosition, int fingerId = 0);
  void Up(Vector2 screenPosition, int fingerId = 0);
  void Cancel(int fingerId = 0);
  // Down and up at once: Began in the next frame, Ended in the one after.
  void Tap(Vector2 screenPosition, int fingerId = 0);

 private:
  InputState& state_;
};

}  // namespace engine
