#pragma once
// VideoAdPanel: a rewarded video or interstitial of the local ad-mediation package, drawn in
// the game's own UI: a full-screen panel with the ad's kind, a countdown and a close button
// (closing a rewarded video before the countdown ends earns nothing). The services module
// opens it while an ad shows, updates its countdown every frame and closes it with the ad.
#include "engine/core/Ref.h"
#include "engine/sdk/LocalAdMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {

class GameObject;

class VideoAdPanel {
 public:
  // Builds the panel for `ad`; `mediation` must outlive its objects.
  VideoAdPanel(LocalAdMediation& mediation, const LocalAdMediation::ShowingAd& ad);
  // Shows how long `ad` has left.
  void Update(const LocalAdMediation::ShowingAd& ad);
  // Destroys the panel's objects (at the end of the frame).
  void Close();

  Button* closeButton() const { return close_.Get(); }
  // The countdown line as shown.
  std::string countdownText() const;

 private:
  Ref<GameObject> root_;
  Ref<Text> countdown_;
  Ref<Button> close_;
};

}  // namespace engine
