#pragma once
// Toothpaste: the tube, pressed and held (it does not follow the finger). The first press and
// release plays "Tooth_Run" (the tube moves into place at the mouth). From then on holding plays
// "Tooth_Apply" forward (sound 13 unless the effects source is sounding) and releasing freezes
// it, keeping the time reached for the next hold (`savedTime`, normalized). At 95 % the paste on
// the teeth shows and the manager's toothpasteApplied is set; the tube then goes to "Tooth_Idle"
// and its animator is switched off once that state is current. Every frame of a hold and every
// release reset the hint nudge; a release stops the effects source. No cheer.
// Hooks: move, up. The animator is the first one on the tube's object or its parents, taken on
// creation; its controller has the states "Tooth_Run", "Tooth_Apply" and "Tooth_Idle".
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Ref.h"
#include "game/mechanics/DragAndInteract.h"

namespace game {

class Toothpaste : public DragAndInteract {
 public:
  static constexpr int kSqueezeSound = 13;
  static constexpr float kAppliedAt = 0.95f;
  static constexpr const char* kRunState = "Tooth_Run";
  static constexpr const char* kApplyState = "Tooth_Apply";
  static constexpr const char* kIdleState = "Tooth_Idle";

  engine::Ref<engine::GameObject> paste;  // the paste on the teeth, shown at 95 %
  engine::Ref<engine::Animator> animator;
  float savedTime = 0.0f;  // normalized time "Tooth_Apply" reached
  bool isToothDone = false;
  bool isEndAnimTooth_Run = false;
  bool isEndAnimTooth_Apply = false;

  // "Tooth_Apply" plays on from where it is, at speed 1, with its sound.
  void PlayAndStopAnim();
  // Once the paste is on: "Tooth_Idle", done, and the animator off once that state is current.
  void CheckEnd();

  void Awake() override;

 protected:
  void InteractOnMouseUp() override;
  void InteractOnMouseMove() override;

 private:
  bool InState(const char* state) const;
};

}  // namespace game
