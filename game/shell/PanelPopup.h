#pragma once
// PanelPopup: the pop-in and pop-out of a shell panel, on the panel's own object, with the pause
// it brings. Its tweens run on unscaled time, since showing a panel stops the game's time.
//
// ShowPanel: time scale 0, the panel active, GameStateChecker's isPause set, and a pop-in from
// scale 0 to 1 in 0.5 s (OutBack), restarted from 0 when it was running. HidePanel: a pop-out to
// scale 0 in 0.3 s (InBack), then the panel is deactivated; the time scale and isPause are left
// as they are, so a close button that resumes the game calls ResumeTime as well.
#include "engine/scene/Behaviour.h"

namespace game {

class PanelPopup : public engine::Behaviour {
 public:
  static constexpr float kShowSeconds = 0.5f;
  static constexpr float kHideSeconds = 0.3f;

  void ShowPanel();
  void ShowPanelNoAds();  // the same as ShowPanel
  void HidePanel();
  void HidePanelNoAds();  // the same as HidePanel
  // Time scale 1 and isPause off.
  void ResumeTime();
};

}  // namespace game
