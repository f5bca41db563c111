#pragma once
// Lv5_Scissors2: the scissors that cut the doll's hairs. Each drag frame snips (sound 9 unless
// the effects source is sounding, the animator's bool "Cut" on) and cuts the hair it touches
// (layerInteract): the hair's body turns dynamic with drag 3 and an impulse of (0.5, -1) so it
// falls away, it moves to the layer "Default" (never touched again) and draws at order 5, the
// manager takes it off the hairs still to cut, and the hint nudge resets.
// Release over a hair: the scissors stay there for 2 s (BackPosStart by name); elsewhere they
// go back on their start at once. Either way "Cut" goes off.
// Hooks: move, up. Its scene turns isGoStart off (the up hook places it).
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "game/mechanics/DragAndInteract.h"

namespace game {

class Lv5_Scissors2 : public DragAndInteract {
 public:
  static constexpr int kSnipSound = 9;
  static constexpr const char* kCutParameter = "Cut";
  static constexpr float kRestSeconds = 2.0f;
  static constexpr int kCutHairOrder = 5;
  static constexpr float kCutHairDrag = 3.0f;

  engine::Ref<engine::Animator> _animator;  // on the scissors' own object, taken on creation

  // Back on the start at once, "Cut" off.
  void BackPosStart();

  void Awake() override;

 protected:
  void InteractOnMouseUp() override;
  void InteractOnMouseMove() override;

 private:
  void SetCutting(bool cutting);
  static void Cut(engine::GameObject& hair);
};

}  // namespace game
