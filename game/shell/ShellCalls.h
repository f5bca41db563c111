#pragma once
// A level's calls into the long-lived shell (AudioManager, GameStateChecker): its effects and the
// hint nudge. Each is skipped when its manager is absent, so a level also runs started on its
// own (`--scene Lv1`), silently and without hints.
namespace game {

void PlaySfx(int index);
// Plays effect `index` unless the effects source is already sounding, so a scrub that goes on
// frame after frame does not stack its sound.
void PlaySfxUnlessSounding(int index);
bool SfxSounding();
// Stops everything the effects source plays.
void StopSfx();
void KillHintHighlight();

}  // namespace game
