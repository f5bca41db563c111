/*
 * Keeps a tube's balls as a stack whose back is the top, and answers where a ball should rest or
 * hover. Adding and removing change the list but move nothing on screen; the caller animates the
 * ball. Scene references that are not set fall back to the tube's pivot.
 */
#include "game/levels/ball_tubes/Tube.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

using namespace engine;

void Tube::Awake() {
  if (ballPositions.size() < kCapacity) {
    LogWarning(name() + ": a Tube needs " + std::to_string(kCapacity) + " ballPositions, the scene gives " +
               std::to_string(ballPositions.size()));
  }
  if (!mouthPosition) LogWarning(name() + ": a Tube needs its mouthPosition set in the scene");
}

Ball* Tube::TopBall() const { return balls.empty() ? nullptr : balls.back().Get(); }

// The ball stays a child of this tube until AddBall gives it a new parent.
Ball* Tube::RemoveTopBall() {
  if (balls.empty()) return nullptr;
  Ball* top = balls.back().Get();
  balls.pop_back();
  return top;
}

void Tube::AddBall(Ball& ball) {
  if (IsFull()) return;
  balls.emplace_back(&ball);
  ball.transform().SetParent(&transform());
}

Vector3 Tube::BallPosition(size_t index) const {
  // The empty test comes first because size() - 1 would wrap round for an unsigned zero. With four
  // places, index 5 is clamped to 3.
  const Transform* spot = ballPositions.empty() ? nullptr : ballPositions[std::min(index, ballPositions.size() - 1)].Get();
  if (!spot) {
    LogWarning(name() + ": no resting place for a ball, so it rests at the tube's pivot");
    return transform().position();
  }
  return spot->position();
}

Vector3 Tube::MouthPosition() const {
  // Falls back without a log, since Awake has already warned.
  if (const Transform* mouth = mouthPosition.Get()) return mouth->position();
  return transform().position();
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Tube>("Tube")
                                               .Base<Behaviour>()
                                               .Field("balls", &Tube::balls)
                                               .Field("ballPositions", &Tube::ballPositions)
                                               .Field("mouthPosition", &Tube::mouthPosition);
}  // namespace

}  // namespace game
