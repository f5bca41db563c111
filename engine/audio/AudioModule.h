#pragma once
// AudioModule: the mixer of one Runtime, reached as Audio(). Sound state moves with the frame
// clock on the main thread: at frame step 9 (after every hook of the frame could start or stop a
// sound) it mixes the frame's unscaled delta of every sounding source, and the sound device, when
// the Runtime has one (RuntimeConfig::useAudioDevice), only receives the mixed samples. Without a
// device the mix goes nowhere and everything else is the same, so tests are exact. The device is
// opened on a thread of its own while the game starts (a driver may take a while to scan for
// cards); the first mix waits for it.
#include <future>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/audio/Vibrator.h"
#include "engine/core/Event.h"
#include "engine/runtime/Module.h"
#include "engine/core/Ref.h"
#include "engine/time/TimeState.h"

namespace engine {

class AudioModule : public Module {
 public:
  AudioModule(const TimeState& time, bool useDevice);
  ~AudioModule() override;

  float masterVolume = 1.0f;  // 0..1, scales every source
  bool pause = false;         // holds every sound where it is (sources still read isPlaying)
  Vibrator vibrator;
  // Every sound that Play or PlayOneShot starts, as it starts.
  Event<const AudioSource&, const AudioClip&> soundStarted;

  void Render() override;  // mixes this frame's unscaled delta
  // Mixes `seconds` of sound: the sources move on (unless paused) and the device gets the samples.
  void Advance(double seconds);
  // The samples of the last Advance, interleaved stereo (what the device received).
  const std::vector<float>& lastMix() const { return mix_; }
  bool hasDevice();  // waits for the device to open

  // A source that starts a sound joins the mix until it has nothing left to play.
  void Track(AudioSource& source);

 private:
  // Takes the device once it has opened (logging why there is none), waiting if need be.
  SdlAudioDevice* Device();

  const TimeState& time_;
  std::future<SdlAudioDevice::Opened> opening_;  // valid until Device() has taken it
  std::unique_ptr<SdlAudioDevice> device_;
  std::vector<Ref<AudioSource>> sounding_;
  std::vector<float> mix_;
  double clock_ = 0.0;         // seconds mixed, as the frame clock counts them
  int64_t mixedFrames_ = 0;    // sample frames mixed; whole frames of clock_, so no drift
};

// The audio of the current Runtime.
AudioModule& Audio();

}  // namespace engine
