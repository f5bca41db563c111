#pragma once
// Lv51_PickerHand: the two picker hands of the claw level.
//
// - A doll that counts has its upper body lifted off and carried to the pile by the left hand
//   (three 0.5 s movements and pauses), then the paw brings the next doll.
// - A missed doll is fetched by one hand (the left one for a doll right of the middle, the right
//   one otherwise: 0.5 s there, 0.5 s back with the doll) and given back to the paw; a second
//   request while one runs is dropped.
// - At the last doll every upper body on the pile goes back onto its doll, newest first (four
//   0.22 s movements each), then the win.
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"
#include "game/levels/claw/Doll.h"

namespace game {

class Lv51_PickerHand : public engine::Behaviour {
 public:
  static constexpr const char* kUpperBodyName = "UpperBody";
  static constexpr float kCollectRate = 2.0f;
  static constexpr float kReturnRate = 4.5f;
  static constexpr float kReturnPause = 2.0f / 15.0f;

  engine::Ref<engine::Transform> leftHand, rightHand, collectPosition;
  float pickUpSpeed = 2.0f;
  engine::Ref<Doll> firstDoll;

  bool isPickingUp() const { return isPickingUp_; }
  int collectedCount() const { return static_cast<int>(collectedUpperBodies_.size()); }

  void PickUpDoll(Doll& doll);
  void CollectAllDolls();
  engine::Routine MoveDollToCollect(Doll& doll);

  void Start() override;

 private:
  engine::Routine PickUpAnimation(Doll& doll, engine::Transform& hand);
  engine::Routine ReturnUpperBodies();

  bool isPickingUp_ = false;
  int orderInlayerUpperBody_ = 7;
  std::map<engine::Transform*, engine::Vector3> upperBodyStartPositions_;
  std::vector<engine::Ref<engine::Transform>> collectedUpperBodies_;  // newest first
};

}  // namespace game
