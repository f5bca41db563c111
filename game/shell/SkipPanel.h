#pragma once
// SkipPanel: the card that offers to leave the running level for the next one, for stickers or
// after a rewarded video. The heads-up display shows it from its skip button and from the pause
// panel: one prefab (prefabs/shell/SkipPanel.json) for both, which differ in one field. Closed
// over the level it lets the game go on (resumeTimeOnClose); closed over the pause panel it goes
// back to that panel, whose time stays stopped.
//
// The buttons call the handlers below; each plays the click sound first. The keepers are looked
// up at every call; a missing one is warned and the handler does nothing more.
#include "engine/scene/Behaviour.h"

namespace game {

class SkipPanel : public engine::Behaviour {
 public:
  int stickerCost = 30;
  bool resumeTimeOnClose = true;

  // GameStateChecker's SkipLevel(stickerCost).
  void SkipForStickers();
  // SceneSystemManager's LoadNextScene: the rewarded video, then the next level.
  void SkipWithVideo();
  // The panel's pop-out, and the time resumed when resumeTimeOnClose.
  void Close();
};

}  // namespace game
