#pragma once
// MakeupBox: the makeup box of its level and the finale. At creation the closed box (a skeleton
// on the canvas, whose "open" animation is set and frozen on its first frame) shows and the open
// box with the items is hidden. A tap on the closed box plays "Open Makeup Box" and lets the
// animation run; 1 s later the open box replaces it and 0.5 s after that the items pop in.
// When every item is on its place ("All items stuck"): the win effect at 0.75 s, at 1.2 s the
// box closes again (its "close" animation) and the level's stop and pause flags are set, and at
// 3.2 s GameWin.
//
// Only the first tap opens the box: later taps on the opening box do nothing (they would play
// the sound again and pop the items in a second time). One box per scene: a second one removes
// its whole object at creation.
#include "engine/anim/SkeletonGraphic.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class MakeupBox : public engine::Behaviour {
 public:
  static constexpr const char* kOpenSound = "Open Makeup Box";
  static constexpr const char* kOpenAnimation = "open";
  static constexpr const char* kCloseAnimation = "close";
  static constexpr float kShowBoxDelay = 1.0f;
  static constexpr float kShowItemsDelay = 0.5f;
  static constexpr float kWinEffectDelay = 0.75f;
  static constexpr float kCloseDelay = 1.2f;
  static constexpr float kWinDelay = 2.0f;

  // The registered box, or null.
  static MakeupBox* Instance();

  engine::Ref<engine::GameObject> _makeupBoxObject;       // the open box with the items
  engine::Ref<engine::SkeletonGraphic> _makeupBoxSpine;  // the closed box, with the button
  engine::Ref<engine::Button> _makeupBoxButton;          // taken at creation

  bool IsOpening() const { return isOpening_; }

  void Awake() override;
  void Start() override;

  void OnMakeupBoxButtonClick();
  void ShowMakeupBox();
  void ShowAllItems();
  // After every stick: starts the finale once every item is on its place.
  void CheckAllItemsStuck();
  void PlayWinParticles();
  void PlayAnimationOnWin();
  void CallGameWin();
  void Win();

 private:
  bool isOpening_ = false;
};

}  // namespace game
