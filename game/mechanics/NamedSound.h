#pragma once
// The level components' named sounds ("Correct", "Open Makeup Box", ...) go through the
// long-lived QRVSoundManagement. Without one (a level scene started on its own) the sound is
// skipped with a warning naming it, and the level goes on.
#include <string>

namespace game {

void PlayNamedSound(const std::string& soundName);

}  // namespace game
