#pragma once
// PanelPopup: the pop-in and pop-out of a shell panel, on the panel's own object, with the pause
// it brings. Its tweens run on unscaled time, since showing a panel stops the game's time.
//
// ShowPanel: time scale 0, the panel active, GameStateChecker's isPause set, and a pop-in from
// scale 0 to 1 in 0.5 s (OutBack), restarted from 0 when it was running. HidePanel: a pop-out to
// scale 0 in 0.3 s (InBack), then the panel is deactivated; the time scale and isPause are left
// as they are, so a close button that resumes the game calls ResumeTime as well.
//
// A panel whose object is a full-screen dim with a card on it names the card (`card`, editor):
// then the card pops in and out, and the dim's image fades in and out over the same times to
// the alpha the scene gave it, instead of the whole screen growing from a point.
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace game {

class PanelPopup : public engine::Behaviour {
 public:
  static constexpr float kShowSeconds = 0.5f;
  static constexpr float kHideSeconds = 0.3f;

  engine::Ref<engine::Transform> card;  // what pops; empty: the panel's own object

  void ShowPanel();
  void ShowPanelNoAds();  // the same as ShowPanel
  void HidePanel();
  void HidePanelNoAds();  // the same as HidePanel
  // Time scale 1 and isPause off.
  void ResumeTime();

  void Awake() override;

 private:
  engine::Transform& Popping();
  // Fades the dim (the panel's own image) to `alpha` of its scene alpha, when a card pops.
  void FadeDim(float alpha, float seconds);

  float dimAlpha_ = 1.0f;
};

}  // namespace game
