#pragma once
// One contact on the screen as the game sees it in a frame. Positions are pixels of the logical
// screen with the origin at the bottom-left and y up.
#include "engine/core/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

const char* TouchPhaseName(TouchPhase phase);  // "Began", "Moved", ... (for logs and tests)

struct Touch {
  int fingerId = 0;
  Vector2 position{0.0f, 0.0f};
  // Motion since the previous frame; zero in the frame the contact began.
  Vector2 deltaPosition{0.0f, 0.0f};
  TouchPhase phase = TouchPhase::Canceled;
};

}  // namespace engine
