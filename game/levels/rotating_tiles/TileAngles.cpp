#include "game/levels/rotating_tiles/TileAngles.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace game {

using engine::Mathf;

namespace {
constexpr float kFullTurn = 360.0f;
constexpr float kTolerance = 1.0f;
}  // namespace

float QuarterTurnClockwise(float reading) { return reading - 90.0f; }

bool IsAtAcceptedAngle(float reading, const std::vector<float>& acceptedAngles) {
  const float x = std::fmod(reading, kFullTurn);
  for (const float accepted : acceptedAngles) {
    // An editor angle may be written negative or past a full turn; it is compared the way a
    // reading is reported, so -90 stands for 270 and 360 for 0.
    if (Mathf::Abs(x - Mathf::EulerReadback(accepted)) < kTolerance) return true;
  }
  return false;
}

}  // namespace game
