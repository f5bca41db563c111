/*
 * Freezes the game and its sound behind a message panel until OK is pressed. Start wires the
 * button and hides the panel, ShowPopup saves the current time scale and audio pause before
 * overriding them, and OnOkButtonClicked writes them back. The panel's own active flag is the only
 * record of whether the popup is open, so both the save and the restore depend on it.
 */
#include "game/services/AdsErrorPopup.h"

#include "engine/audio/AudioModule.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scene/InstanceClaim.h"
#include "engine/scene/InstanceRegistry.h"

namespace game {

using namespace engine;

AdsErrorPopup* AdsErrorPopup::Instance() { return Instances().Get<AdsErrorPopup>(); }

void AdsErrorPopup::Awake() {
  engine::ClaimInstance(*this, {engine::SecondCopy::RemovesItsComponent, engine::InstanceLifetime::AcrossScenes});
}

void AdsErrorPopup::Start() {
  if (Button* button = okButton.Get()) {
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(Ref<Object>(this), [this] { OnOkButtonClicked(); });
  }
  // A panel left active in the scene would otherwise count as open, and the first ShowPopup would
  // skip its save.
  if (GameObject* panel = popup.Get()) panel->SetActive(false);
}

void AdsErrorPopup::ShowPopup() {
  // A second failure while open keeps what was in force before the first.
  if (!IsShowing()) {
    // With a time scale of 1 at the first failure, a second save would store the 0 set below, and
    // OK would leave the game stopped.
    timeScaleWhenOpened_ = Time().timeScale;
    audioPausedWhenOpened_ = Audio().pause;
  }
  Time().timeScale = 0.0f;
  Audio().pause = true;
  if (GameObject* panel = popup.Get()) panel->SetActive(true);
}

void AdsErrorPopup::OnOkButtonClicked() {
  // Only an open popup has something to give back.
  if (!IsShowing()) return;
  popup->SetActive(false);
  Time().timeScale = timeScaleWhenOpened_;
  Audio().pause = audioPausedWhenOpened_;
}

bool AdsErrorPopup::IsShowing() const {
  const GameObject* panel = popup.Get();
  return panel && panel->activeSelf();
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<AdsErrorPopup>("AdsErrorPopup")
                                               .Base<Behaviour>()
                                               .Field("popup", &AdsErrorPopup::popup)
                                               .Field("okButton", &AdsErrorPopup::okButton)
                                               .Method("ShowPopup", &AdsErrorPopup::ShowPopup)
                                               .Method("OnOkButtonClicked", &AdsErrorPopup::OnOkButtonClicked);
}  // namespace

}  // namespace game
