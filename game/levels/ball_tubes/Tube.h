#pragma once
// Tube: a glass tube of the ball sort tubes level, holding up to four balls, bottom first. Its 2D
// collider receives the taps. `ballPositions` are the balls' resting places (bottom first, at
// least four) and `mouthPosition` the point above the tube where a lifted ball hovers.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "game/levels/ball_tubes/Ball.h"

namespace game {

class Tube : public engine::Behaviour {
 public:
  static constexpr int kCapacity = 4;

  std::vector<engine::Ref<Ball>> balls;
  std::vector<engine::Ref<engine::Transform>> ballPositions;
  engine::Ref<engine::Transform> mouthPosition;

  bool IsEmpty() const { return balls.empty(); }
  bool IsFull() const { return balls.size() >= kCapacity; }
  // The last ball of `balls`; null when empty.
  Ball* TopBall() const;
  // Takes the top ball off the tube and returns it; null when empty.
  Ball* RemoveTopBall();
  // Appends `ball` and makes it a child of the tube; a full tube takes nothing.
  void AddBall(Ball& ball);
  // Resting place `index`, clamped to the places the scene gives (logged when there are none).
  engine::Vector3 BallPosition(size_t index) const;
  engine::Vector3 MouthPosition() const;

  void Awake() override;
};

}  // namespace game
