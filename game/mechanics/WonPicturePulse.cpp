/*
 * Computes a won picture's scale from the game clock, with a growth phase whose timer and flag the
 * caller keeps between frames.
 */
#include "game/mechanics/WonPicturePulse.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/TimeState.h"

namespace game {

// Adding 0.1 lifts the sine's range of -0.1 to 0.1 up to 0 to 0.2, so minScale is the smallest
// size.
float WonPictureScale(float minScale, float speed, float time) { return minScale + 0.1f * std::sin(time * speed) + 0.1f; }

float GrowThenPulseScale(float& scaleTimer, bool& isScalingUp, float minScale, float maxScale, float speed) {
  const engine::TimeState& time = engine::Time();
  scaleTimer += time.deltaTime;
  if (!isScalingUp) return WonPictureScale(minScale, speed, static_cast<float>(time.time));
  const float t = engine::Mathf::Clamp01(scaleTimer);
  if (t >= 1.0f) {
    isScalingUp = false;
    scaleTimer = 0.0f;
  }
  // With minScale 1 and maxScale 1.5, a timer of 0.5 gives 1.25, and the frame that ends the
  // growth gives 1.5.
  return minScale + t * (maxScale - minScale);
}

void PulseWonPicture(engine::GameObject* picture, float minScale, float speed) {
  if (!picture) return;
  const float scale = WonPictureScale(minScale, speed, static_cast<float>(engine::Time().time));
  picture->transform().SetLocalScale(engine::Vector3(scale, scale, scale));
}

}  // namespace game
