/*
 * Passes requests from level code on to the shell's singletons, looking each one up again at the
 * call, so nothing is cached and a null instance is an ordinary case with its own outcome.
 */
#include "game/mechanics/LevelShellCalls.h"

#include "engine/core/Log.h"
#include "game/shell/AudioManager.h"
#include "game/shell/GameStateChecker.h"

namespace game {

void PlayEffectSound(int index) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(index);
}

bool LevelInputStopped() {
  const GameStateChecker* keeper = GameStateChecker::Instance();
  return keeper && (keeper->isPause || keeper->timeStop);
}

void EndLevelAsWon(const std::string& level) {
  if (GameStateChecker* keeper = GameStateChecker::Instance()) {
    keeper->GameWin();
  } else {
    engine::LogWarning(level + ": no GameStateChecker (start from the loading scene), so no win panel");
  }
}

}  // namespace game
