/*
 * Mixes the sounding sources once per rendered frame and hands the result to the sound device.
 * Render passes the frame's unscaled delta to Advance, which turns it into whole sample frames,
 * lets the listed sources add themselves to mix_ unless paused, and submits the buffer. Track
 * fills the list; a source leaves it when its Mix returns false or its reference no longer
 * resolves.
 */
#include "engine/audio/AudioModule.h"

#include <SDL2/SDL_thread.h>

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/runtime/ModuleRegistry.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
[[maybe_unused]] const bool registered = [] {
  RegisterModule(ModuleOrder::Audio, [](Runtime& runtime) {
    return std::make_unique<AudioModule>(runtime.time, runtime.config().useAudioDevice);
  });
  return true;
}();
}  // namespace

AudioModule::AudioModule(const TimeState& time, bool useDevice) : vibrator(time), time_(time) {
  if (!useDevice) return;
  opening_ = std::async(std::launch::async, [] {
    SdlAudioDevice::Opened opened = SdlAudioDevice::Open();
    // SDL frees its per-thread state (the error text, for one) only on threads it made itself.
    SDL_TLSCleanup();
    return opened;
  });
}

// Takes the result of an opening still under way, so a failure is logged even when nothing was
// ever mixed.
AudioModule::~AudioModule() { Device(); }

SdlAudioDevice* AudioModule::Device() {
  if (opening_.valid()) {
    SdlAudioDevice::Opened opened = opening_.get();
    if (!opened.warning.empty()) LogWarning(opened.warning);
    device_ = std::move(opened.device);
  }
  return device_.get();
}

bool AudioModule::hasDevice() { return Device() != nullptr; }

void AudioModule::Render() { Advance(time_.unscaledDeltaTime); }

void AudioModule::Advance(double seconds) {
  clock_ += std::max(seconds, 0.0);
  // Rounds the running total, not each delta, so rounding errors do not add up: steps of 0.0167 s
  // give 802 frames, then 801.
  const int64_t due = std::llround(clock_ * kMixerSampleRate);
  const int frames = static_cast<int>(due - mixedFrames_);
  mixedFrames_ = due;
  mix_.assign(static_cast<size_t>(frames) * kMixerChannels, 0.0f);
  // While paused no source moves on or leaves the list, and the device still gets silence.
  if (!pause) {
    const float gain = std::clamp(masterVolume, 0.0f, 1.0f);
    std::erase_if(sounding_, [&](const Ref<AudioSource>& ref) {
      AudioSource* source = ref.Get();
      return !source || !source->Mix(mix_.data(), frames, gain);
    });
    for (float& sample : mix_) sample = std::clamp(sample, -1.0f, 1.0f);
  }
  if (SdlAudioDevice* device = Device()) device->Submit(mix_.data(), frames);
}

void AudioModule::Track(AudioSource& source) { sounding_.emplace_back(&source); }

AudioModule& Audio() {
  AudioModule* audio = Runtime::Current().FindModule<AudioModule>();
  assert(audio && "the audio module registers itself; is the engine library linked whole?");
  return *audio;
}

}  // namespace engine
