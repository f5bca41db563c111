#pragma once
// Where a fan rib goes when the finger lets it go: released within kSettleDegrees of its target
// (measured the short way round) it settles onto the target by a short tween; otherwise it snaps
// at once to the nearest step of its grid (a half step goes to the even neighbour: 75 on a grid
// of 30 snaps to 60, 105 to 120), held within its limits. A snap that lands on the target
// finishes the rib just as a settle does.
namespace game {

struct RibLimits {
  float rotationStep = 30.0f;
  float minAngle = 0.0f;
  float maxAngle = 120.0f;
  float targetAngle = 90.0f;
};

struct RibLanding {
  bool settles = false;  // tweens to the target; otherwise `angle` is the snapped angle
  float angle = 0.0f;    // where the rib ends up
};

inline constexpr float kSettleDegrees = 10.0f;

RibLanding LandReleasedRib(float currentAngle, const RibLimits& limits);

}  // namespace game
