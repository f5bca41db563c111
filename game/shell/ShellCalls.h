#pragma once
// A level's calls into the long-lived shell (AudioManager, GameStateChecker): its effects, the
// hint nudge, whether its input is stopped, and its win. Each is skipped when its manager is
// absent, so a level also runs started on its own (`--scene Lv1`): silently, without hints, and
// logging that it cannot show the win panel.
#include <string>

namespace game {

void PlaySfx(int index);
// Plays effect `index` unless the effects source is already sounding, so a scrub that goes on
// frame after frame does not stack its sound.
void PlaySfxUnlessSounding(int index);
bool SfxSounding();
// Stops everything the effects source plays.
void StopSfx();
void KillHintHighlight();
// The state keeper pauses the level or has stopped its time (the task is done).
bool LevelInputStopped();
// GameStateChecker's GameWin; without a keeper a warning names `level`.
void EndLevelAsWon(const std::string& level);

}  // namespace game
