/*
 * Does the ring angle arithmetic as functions of degrees that keep no state.
 */
#include "game/levels/ring_pictures/RingAngles.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace game {

using engine::Mathf;

float SnapTarget(float reading, float step) { return Mathf::Round(reading / step) * step; }

bool SnapsUpright(float target) {
  float turned = std::fmod(target, 360.0f);
  // fmod keeps the sign, so -0.05 becomes 359.95 here and passes the test against 360.
  if (turned < 0.0f) turned += 360.0f;
  return Mathf::Abs(turned) < 0.1f || Mathf::Abs(turned - 360.0f) < 0.1f;
}

bool IsRingUpright(float reading) { return Mathf::Abs(std::fmod(reading, 360.0f)) <= 1.0f; }

}  // namespace game
