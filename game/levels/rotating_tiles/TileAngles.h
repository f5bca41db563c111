#pragma once
// The angle rules of the rotating tile pictures. A reading is a tile's angle about the screen
// axis as the transform reads it back (Mathf::EulerReadback: -0.0057 to 359.9943 degrees, so a
// turn a hair short of a full one reads as a tiny negative angle).
#include <vector>

namespace game {

// Where a quarter turn clockwise from `reading` ends: 90 degrees less.
float QuarterTurnClockwise(float reading);

// Whether `reading` lies within 1 degree (exclusive) of one of `acceptedAngles`, each taken as
// a reading of that angle (EulerReadback), so -90 is accepted like 270 and 360 like 0. An empty
// list accepts nothing. 359.5 is not within a degree of 0: readings are compared as reported.
bool IsAtAcceptedAngle(float reading, const std::vector<float>& acceptedAngles);

}  // namespace game
