/*
 * Gives level code plain functions in place of direct access to the shell's managers. Each call
 * looks its manager up again and keeps no pointer, so a manager that appears or goes away between
 * calls is handled.
 */
#include "game/shell/ShellCalls.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "game/shell/AudioManager.h"
#include "game/shell/GameStateChecker.h"

namespace game {

namespace {
// Null when either the manager or its effects source is missing, so callers need one test for
// both.
engine::AudioSource* EffectsSource() {
  AudioManager* audio = AudioManager::Instance();
  return audio ? audio->sfxSource.Get() : nullptr;
}
}  // namespace

void PlaySfx(int index) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(index);
}

void PlaySfxUnlessSounding(int index) {
  if (!SfxSounding()) PlaySfx(index);
}

bool SfxSounding() {
  const engine::AudioSource* effects = EffectsSource();
  return effects && effects->isPlaying();
}

void StopSfx() {
  if (engine::AudioSource* effects = EffectsSource()) effects->Stop();
}

void KillHintHighlight() {
  if (GameStateChecker* checker = GameStateChecker::Instance()) checker->KillHightlightHint();
}

bool LevelInputStopped() {
  const GameStateChecker* keeper = GameStateChecker::Instance();
  // Without a keeper this is false, so the level stays playable.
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
