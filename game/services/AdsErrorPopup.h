#pragma once
// AdsErrorPopup: the modal message that a rewarded video failed. While open it holds the game
// (time scale 0) and all audio; OK closes it and puts back the time scale and audio pause that
// were in force when it opened (so a popup over a stopped screen leaves it stopped).
// Long-lived: it stands in the loading scene.
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

class AdsErrorPopup : public engine::Behaviour {
 public:
  static AdsErrorPopup* Instance();

  engine::Ref<engine::GameObject> popup;  // the panel, active while open
  engine::Ref<engine::Button> okButton;

  void ShowPopup();
  void OnOkButtonClicked();
  bool IsShowing() const;

  void Awake() override;
  void Start() override;

 private:
  float timeScaleWhenOpened_ = 1.0f;
  bool audioPausedWhenOpened_ = false;
};

}  // namespace game
