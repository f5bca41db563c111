#include "game/shell/ShellCalls.h"

#include "engine/audio/AudioSource.h"
#include "game/shell/AudioManager.h"
#include "game/shell/GameStateChecker.h"

namespace game {

namespace {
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

}  // namespace game
