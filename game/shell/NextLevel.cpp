/*
 * Finds where to go from the active scene and asks the transition to go there, writing progress
 * only after the request is accepted. Find changes nothing, so a caller can look at the target
 * before passing it to Open.
 */
#include "game/shell/NextLevel.h"

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/shell/GameStateChecker.h"
#include "game/shell/LevelProgress.h"
#include "game/shell/SceneTransition.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PrefsStore.h"

namespace game {

using namespace engine;

NextLevel::Target NextLevel::Find() {
  const GameStateChecker* keeper = GameStateChecker::Instance();
  const LevelDatabase* catalogue = keeper ? keeper->levelDatabase.get() : nullptr;
  const LevelData* next = catalogue ? catalogue->NextLevelAfter(Scenes().GetActiveScene().name()) : nullptr;
  // A missing keeper, a missing catalogue and a scene without a following level all arrive here as
  // null.
  if (!next) return {std::string(SceneTransition::FallbackScene), false};
  return {next->levelName, true};
}

bool NextLevel::Load(const std::string& scene) {
  SceneTransition* transition = SceneTransition::Instance();
  if (!transition) {
    LogWarning("No SceneTransition (it stands in the loading scene), so '" + scene + "' is not opened");
    return false;
  }
  return transition->LoadScene(scene);
}

bool NextLevel::Open(const Target& target) {
  if (!Load(target.scene)) return false;
  if (target.isLevel) {
    LevelProgress::UnlockAsNewest(target.scene);
    // UnlockAsNewest does not commit, so both of its writes are committed here.
    Prefs().Save();
  }
  return true;
}

}  // namespace game
