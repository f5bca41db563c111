/*
 * Handles the three buttons of the skip panel: paying with stickers, watching a video, or closing.
 * The click sound and the video go through the SceneSystemManager found on the GameStateChecker's
 * object, the sticker payment goes to the GameStateChecker itself, and closing uses the PanelPopup
 * on this object.
 */
#include "game/shell/SkipPanel.h"

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "game/shell/GameStateChecker.h"
#include "game/shell/PanelPopup.h"
#include "game/shell/SceneSystemManager.h"

namespace game {

using namespace engine;

namespace {
// The heads-up display's button handlers, on the keeper's object.
SceneSystemManager* Handlers(const char* caller) {
  // A missing keeper and a keeper without the component give the same null and the same warning.
  GameStateChecker* keeper = GameStateChecker::Instance();
  SceneSystemManager* handlers = keeper ? keeper->GetComponent<SceneSystemManager>() : nullptr;
  if (!handlers) {
    LogWarning(std::string("SkipPanel.") + caller +
               ": no SceneSystemManager on the GameStateChecker (they stand in the loading scene)");
  }
  return handlers;
}
}  // namespace

void SkipPanel::SkipForStickers() {
  if (SceneSystemManager* handlers = Handlers("SkipForStickers")) handlers->ButtonSoundEffect();
  // Looked up separately from the handlers, so a missing click sound does not block the skip. The
  // keeper receives the cost and decides the rest.
  if (GameStateChecker* keeper = GameStateChecker::Instance()) keeper->SkipLevel(stickerCost);
}

void SkipPanel::SkipWithVideo() {
  SceneSystemManager* handlers = Handlers("SkipWithVideo");
  // Unlike the sticker button, this one stops here, because the same object plays the sound and
  // starts the video.
  if (!handlers) return;
  handlers->ButtonSoundEffect();
  handlers->LoadNextScene();
}

void SkipPanel::Close() {
  if (SceneSystemManager* handlers = Handlers("Close")) handlers->ButtonSoundEffect();
  PanelPopup* popup = GetComponent<PanelPopup>();
  if (!popup) {
    LogWarning("SkipPanel.Close: no PanelPopup on '" + gameObject().name() + "'");
    return;
  }
  popup->HidePanel();
  // Time resumes only when the flag is set, and only after the panel has been told to hide. With
  // the flag off, closing leaves the time scale to other code.
  if (resumeTimeOnClose) popup->ResumeTime();
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<SkipPanel>("SkipPanel")
                                               .Base<Behaviour>()
                                               .Field("stickerCost", &SkipPanel::stickerCost)
                                               .Field("resumeTimeOnClose", &SkipPanel::resumeTimeOnClose)
                                               .Method("SkipForStickers", &SkipPanel::SkipForStickers)
                                               .Method("SkipWithVideo", &SkipPanel::SkipWithVideo)
                                               .Method("Close", &SkipPanel::Close);
}  // namespace

}  // namespace game
