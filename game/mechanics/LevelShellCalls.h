#pragma once
// What the level components ask of the long-lived shell (AudioManager, GameStateChecker), each
// safe without it: a level scene started on its own (`--scene LvN`) plays silently, takes input
// and logs that it cannot show the win panel.
#include <string>

namespace game {

// Plays effect `index` of the sound player, if there is one.
void PlayEffectSound(int index);
// The state keeper pauses the level or has stopped its time (the task is done).
bool LevelInputStopped();
// GameStateChecker's GameWin; without a keeper a warning names `level`.
void EndLevelAsWon(const std::string& level);

}  // namespace game
