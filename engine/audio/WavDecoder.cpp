/*
 * Has SDL parse the bytes into a raw sample buffer, then pushes that through an SDL audio stream
 * that converts rate, format and channel count in one go. Limits are tested as soon as their input
 * is known: byte count before parsing, rate and length after it. Two local structs free SDL's
 * memory on each way out.
 */
#include "engine/audio/WavDecoder.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioFormat.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr size_t kPaddingFrames = 1024;

struct WavBuffer {
  Uint8* data = nullptr;
  Uint32 size = 0;
  ~WavBuffer() { SDL_FreeWAV(data); }
};

struct StreamHandle {
  SDL_AudioStream* stream;
  ~StreamHandle() { SDL_FreeAudioStream(stream); }
};
}  // namespace

std::shared_ptr<AudioClip> DecodeWav(std::string_view bytes, std::string name, std::string_view where) {
  if (bytes.size() > kMaxWavBytes) {
    LogError(std::string(where) + ": a WAV file of " + std::to_string(bytes.size()) + " bytes is refused (at most " +
             std::to_string(kMaxWavBytes) + ")");
    return nullptr;
  }
  // The cast cannot overflow, since the check above caps the size at 32 MiB.
  SDL_RWops* reader = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_AudioSpec spec{};
  WavBuffer wav;
  // The argument 1 makes SDL close the reader, even when loading fails.
  if (!reader || !SDL_LoadWAV_RW(reader, 1, &spec, &wav.data, &wav.size)) {
    LogError(std::string(where) + ": not a WAV file SDL can read (" + SDL_GetError() + ")");
    return nullptr;
  }
  if (spec.freq < kMinWavRate || spec.freq > kMaxWavRate) {
    LogError(std::string(where) + ": a rate of " + std::to_string(spec.freq) + " Hz is refused (" +
             std::to_string(kMinWavRate) + " to " + std::to_string(kMaxWavRate) + " Hz)");
    return nullptr;
  }
  // One frame holds a sample for each channel: 16-bit stereo gives 2 * 16 / 8 = 4 bytes.
  const int frameBytes = spec.channels * SDL_AUDIO_BITSIZE(spec.format) / 8;
  const int64_t inputFrames = frameBytes > 0 ? wav.size / frameBytes : 0;
  if (inputFrames > int64_t(kMaxWavSeconds) * spec.freq) {
    LogError(std::string(where) + ": a clip of " + std::to_string(inputFrames / spec.freq) +
             " s is refused (at most " + std::to_string(kMaxWavSeconds) + " s)");
    return nullptr;
  }
  const int channels = spec.channels >= 2 ? 2 : 1;
  StreamHandle converter{SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_F32SYS, channels,
                                            kMixerSampleRate)};
  // Uses the source format's own silence byte, because zero is not silence in unsigned 8-bit
  // audio.
  const std::vector<Uint8> padding(kPaddingFrames * size_t(frameBytes), spec.silence);
  if (!converter.stream || SDL_AudioStreamPut(converter.stream, wav.data, static_cast<int>(wav.size)) != 0 ||
      SDL_AudioStreamPut(converter.stream, padding.data(), static_cast<int>(padding.size())) != 0 ||
      SDL_AudioStreamFlush(converter.stream) != 0) {
    LogError(std::string(where) + ": cannot convert its samples (" + SDL_GetError() + ")");
    return nullptr;
  }
  std::vector<float> samples;
  std::vector<float> chunk(4096);
  int got = 0;
  // SDL counts bytes here, so a full chunk of 16384 bytes appends 4096 floats.
  while ((got = SDL_AudioStreamGet(converter.stream, chunk.data(), static_cast<int>(chunk.size() * sizeof(float)))) > 0) {
    samples.insert(samples.end(), chunk.begin(), chunk.begin() + got / static_cast<int>(sizeof(float)));
  }
  // The stream holds back its resampler's last samples; the padding pushed them out, and the
  // clip is cut back to the length of the file.
  const int64_t frames = (inputFrames * kMixerSampleRate + spec.freq / 2) / spec.freq;
  // The minimum keeps resize from lengthening the clip with zeros when the stream gave fewer
  // samples.
  samples.resize(std::min(samples.size(), static_cast<size_t>(frames * channels)));
  return AudioClip::Create(std::move(name), channels, std::move(samples));
}

}  // namespace engine
