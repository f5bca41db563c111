#pragma once
// Lv51_CatHand: the cat's paw of the claw level. Holding a doll it swings left and right between
// its two limits at `moveSpeed`, the doll hanging 2 units below it. Given a doll it comes down to
// the carrying height (y 5) in 0.4 s and lets the level drop it 0.5 s after; a drop lets the doll
// go and the paw rises out of the way (y 10) in 0.4 s.
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"
#include "game/levels/claw/Doll.h"

namespace game {

class Lv51_CatHand : public engine::Behaviour {
 public:
  static constexpr float kCarryHeight = 5.0f;
  static constexpr float kOutOfTheWayHeight = 10.0f;
  static constexpr float kMoveDownSeconds = 0.4f;
  static constexpr float kCanDropDelay = 0.5f;
  static constexpr float kTurnDistance = 0.1f;
  static constexpr float kDollBelow = 2.0f;

  engine::Ref<engine::Transform> leftLimit, rightLimit;
  float moveSpeed = 3.0f;
  engine::Ref<Doll> currentDoll;

  bool isHoldingDoll() const { return isHoldingDoll_; }
  void PickUpDoll(Doll& doll);
  void DropDoll();
  void CanDrop();

  void Update() override;

 private:
  void MoveHand();
  engine::Routine MoveDownSmoothly(float duration, engine::Vector3 startPos, engine::Vector3 endPos, bool canDrop);

  bool movingRight_ = true;
  bool isHoldingDoll_ = false;
};

}  // namespace game
