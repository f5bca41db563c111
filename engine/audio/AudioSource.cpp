/*
 * Keeps one main voice and a list of overlapping one-shots, and adds them to the module's buffer
 * when it mixes. Play and PlayOneShot go through CanStart and end in Started, which puts the
 * source in the module's list and announces the sound. Mix then moves the voices on and drops the
 * finished ones. mixed_ mirrors its result, so the source is listed once however many sounds it
 * starts.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioModule.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {
[[maybe_unused]] const auto registration = RegisterType<AudioSource>("AudioSource")
                                               .Base<Behaviour>()
                                               .Field("clip", &AudioSource::clip)
                                               .Field("volume", &AudioSource::volume)
                                               .Field("loop", &AudioSource::loop)
                                               .Field("mute", &AudioSource::mute)
                                               .Field("playOnAwake", &AudioSource::playOnAwake)
                                               .Method("Play", &AudioSource::Play)
                                               .Method("Stop", &AudioSource::Stop)
                                               .Method("Pause", &AudioSource::Pause)
                                               .Method("UnPause", &AudioSource::UnPause);
}  // namespace

void AudioSource::Play() {
  if (!CanStart("Play", clip.get())) return;
  main_ = Voice{clip, 0, 1.0f};
  paused_ = false;
  Started(*clip);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  if (!CanStart("PlayOneShot", oneShot.get())) return;
  oneShots_.push_back(Voice{oneShot, 0, std::max(volumeScale, 0.0f)});
  Started(*oneShot);
}

// mixed_ is left as it is: the source stays in the module's list until its next Mix returns false,
// and a Play before then must not add it again.
void AudioSource::Stop() {
  main_.reset();
  oneShots_.clear();
  paused_ = false;
}

void AudioSource::Pause() { paused_ = true; }
void AudioSource::UnPause() { paused_ = false; }

bool AudioSource::isPlaying() const { return !paused_ && (main_ || !oneShots_.empty()); }

float AudioSource::time() const {
  return main_ ? static_cast<float>(main_->position) / static_cast<float>(main_->clip->frequency()) : 0.0f;
}

bool AudioSource::Mix(float* out, int frames, float masterVolume) {
  if (!paused_) {
    // With volume 0.5 and master 0.8 the main voice plays at 0.4, and a one-shot scaled by 0.5 at
    // 0.2. Mute only zeroes the gain, so the voices still go through MixVoice and can end.
    const float gain = mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f) * masterVolume;
    if (main_ && !MixVoice(*main_, gain, loop, out, frames)) main_.reset();
    std::erase_if(oneShots_, [&](Voice& voice) { return !MixVoice(voice, gain * voice.volumeScale, false, out, frames); });
  }
  mixed_ = main_ || !oneShots_.empty();
  return mixed_;
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

bool AudioSource::CanStart(std::string_view what, const AudioClip* sound) const {
  if (!sound) {
    LogWarning("AudioSource on '" + name() + "': " + std::string(what) + " has no clip to play; set one");
    return false;
  }
  if (!isActiveAndEnabled()) {
    LogWarning("AudioSource on '" + name() + "': " + std::string(what) +
               " ignored, the source is inactive or disabled");
    return false;
  }
  return true;
}

void AudioSource::Started(const AudioClip& sound) {
  AudioModule& audio = Audio();
  if (!mixed_) audio.Track(*this);
  // Set before the event, so a listener that starts another sound on this source does not list it
  // twice, which would mix it twice a frame.
  mixed_ = true;
  audio.soundStarted.Invoke(*this, sound);
}

}  // namespace engine
