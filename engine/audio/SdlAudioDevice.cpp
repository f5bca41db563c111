/*
 * Opens the default output for queued float samples, pads the queue when it is empty and clears it
 * when it is overlong. Open starts SDL's audio and then either returns a device that is already
 * playing, or undoes the start and returns a warning. Submit settles the queue first and adds the
 * frame's samples last.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "engine/audio/AudioFormat.h"

namespace engine {

namespace {
constexpr Uint32 kFrameBytes = kMixerChannels * sizeof(float);
constexpr Uint32 kLeadFrames = kMixerSampleRate / 25;   // 40 ms
constexpr Uint32 kMostQueuedFrames = kMixerSampleRate / 5;  // 200 ms
}  // namespace

SdlAudioDevice::Opened SdlAudioDevice::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    return {nullptr, std::string("No audio: SDL cannot start its audio (") + SDL_GetError() + "); the game plays silently"};
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kMixerSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = kMixerChannels;
  wanted.samples = 1024;
  wanted.callback = nullptr;  // queued
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device == 0) {
    // The error text is copied first, because quitting the subsystem may replace it.
    std::string warning = std::string("No audio: no sound device opens (") + SDL_GetError() + "); the game plays silently";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return {nullptr, std::move(warning)};
  }
  SDL_PauseAudioDevice(device, 0);
  return {std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(device)), {}};
}

SdlAudioDevice::~SdlAudioDevice() {
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Submit(const float* samples, int frames) {
  const Uint32 queued = SDL_GetQueuedAudioSize(device_) / kFrameBytes;
  if (queued > kMostQueuedFrames) SDL_ClearQueuedAudio(device_);
  // `queued` is the count from before the clear, so both cases get the lead: 10000 waiting frames
  // become 1920 of silence plus the new ones.
  if (queued == 0 || queued > kMostQueuedFrames) {
    const std::vector<float> lead(kLeadFrames * kMixerChannels, 0.0f);
    SDL_QueueAudio(device_, lead.data(), kLeadFrames * kFrameBytes);
  }
  if (frames > 0) SDL_QueueAudio(device_, samples, static_cast<Uint32>(frames) * kFrameBytes);
}

}  // namespace engine
