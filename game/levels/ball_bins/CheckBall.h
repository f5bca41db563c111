#pragma once
// CheckBall: a bin of the balls-into-bins level. Its 2D trigger covers the bin's inside and
// keeps the objects in it, each once, in order of entry; every entry plays sound 15.
//
// A bin that holds exactly four objects, all tagged `ballTypeTag`, is pending: 0.5 s later it is
// confirmed if it still holds them, and then it closes for good (the lid's collider on, the tick
// shown, the correct-placement effect, sound 0) and tells the level. A ball that leaves, or a
// fifth object, sends a pending bin back to filling, and the confirmation then finds it unfit.
// `isDone` is set only by the confirmation, so a pending bin never counts toward the win.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace game {

class CheckBall : public engine::Behaviour {
 public:
  static constexpr int kBallsPerBin = 4;
  static constexpr float kHoldSeconds = 0.5f;
  static constexpr int kEntrySound = 15;
  static constexpr int kClosedSound = 0;
  static constexpr int kEffectOrder = 99;
  static constexpr float kEffectScale = 2.5f;

  std::string ballTypeTag = "Ball";
  std::vector<engine::Ref<engine::GameObject>> ballsInZone;
  bool isDone = false;
  engine::Ref<engine::Collider2D> colliderCover;     // the lid; off until the bin closes
  engine::Ref<engine::GameObject> tickCorrectDone;  // hidden until the bin closes

  // Whether the bin holds exactly its four balls of its tag.
  bool HoldsItsBalls() const;
  void CheckBallCount();
  void CheckDone();

  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace game
