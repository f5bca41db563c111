#include "game/framework/QRVSoundManagement.h"

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scene/InstanceClaim.h"
#include "engine/scene/InstanceRegistry.h"

namespace game {

using namespace engine;

QRVSoundManagement* QRVSoundManagement::instance() { return Instances().Get<QRVSoundManagement>(); }

void QRVSoundManagement::Awake() {
  if (!ClaimInstance(*this, {SecondCopy::RemovesItsObject, InstanceLifetime::AcrossScenes})) return;
  for (QRVSound& sound : sounds) {
    auto* source = gameObject().AddComponent<AudioSource>();
    source->clip = sound.clip;
    source->volume = sound.volume;
    source->loop = sound.loop;
    source->playOnAwake = sound.playOnAwake;
    sound.source = source;
  }
}

void QRVSoundManagement::Start() {
  for (QRVSound& sound : sounds) {
    // Goes by name, so a flagged entry that shares its name with an earlier one plays the earlier
    // one.
    if (sound.playOnAwake) Play(sound.name);
  }
}

QRVSound* QRVSoundManagement::FindSound(const std::string& name) {
  for (QRVSound& sound : sounds) {
    // The pointer leads into the vector and is good only until `sounds` is resized; use it at
    // once, as Play and Stop do.
    if (sound.name == name) return &sound;
  }
  LogWarning("Sound: " + name + " is not found");
  return nullptr;
}

void QRVSoundManagement::Play(const std::string& name) {
  QRVSound* sound = FindSound(name);
  if (!sound) return;
  AudioSource* source = sound->source.Get();
  // Only a looping entry that is already sounding is left alone; a one-shot falls through and is
  // started again.
  if (!source || (sound->loop && source->isPlaying())) return;
  source->Play();
}

void QRVSoundManagement::Stop(const std::string& name) {
  QRVSound* sound = FindSound(name);
  if (!sound) return;
  if (AudioSource* source = sound->source.Get()) source->Stop();
}

namespace {
// `source` is not registered because Awake makes it at run time.
[[maybe_unused]] const auto soundRegistration = RegisterType<QRVSound>("QRVSound")
                                                    .Field("name", &QRVSound::name)
                                                    .Field("clip", &QRVSound::clip)
                                                    .Field("volume", &QRVSound::volume)
                                                    .Field("pitch", &QRVSound::pitch)
                                                    .Field("loop", &QRVSound::loop)
                                                    .Field("playOnAwake", &QRVSound::playOnAwake);
[[maybe_unused]] const auto registration = RegisterType<QRVSoundManagement>("QRVSoundManagement")
                                               .Base<Behaviour>()
                                               .Field("sounds", &QRVSoundManagement::sounds)
                                               .Method("Play", &QRVSoundManagement::Play)
                                               .Method("Stop", &QRVSoundManagement::Stop);
}  // namespace

}  // namespace game
