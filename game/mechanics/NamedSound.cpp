/*
 * Hands a sound name to the sound player, which is looked up at every call, so each skipped sound
 * logs its own warning.
 */
#include "game/mechanics/NamedSound.h"

#include "engine/core/Log.h"
#include "game/framework/QRVSoundManagement.h"

namespace game {

void PlayNamedSound(const std::string& soundName) {
  if (QRVSoundManagement* player = QRVSoundManagement::instance()) {
    player->Play(soundName);
  } else {
    engine::LogWarning("no QRVSoundManagement is loaded, so the sound \"" + soundName + "\" is skipped");
  }
}

}  // namespace game
