#pragma once
// The camera moves of the ring pictures level: the main camera goes in a straight line from where
// it is to `target` and its orthographic size to `size`, evenly over `seconds` of game time, and
// ends exactly there. Run it as a routine of the behaviour that asks for it (co_await it, or
// StartCoroutine). Two glides at once both write the camera every frame, the later one last.
#include "engine/core/Math.h"
#include "engine/time/Routine.h"

namespace game {

// The camera over the whole level: every picture in view.
inline constexpr engine::Vector3 kOverviewCameraPosition{0.0f, 0.0f, -10.0f};
inline constexpr float kOverviewCameraSize = 20.0f;

engine::Routine GlideCamera(engine::Vector3 target, float size, float seconds);

}  // namespace game
