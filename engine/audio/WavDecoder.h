#pragma once
// Decodes the bytes of a WAV file (any format SDL reads: PCM 8/16/24/32-bit, float, IMA ADPCM,
// any rate) into a clip in the mixer's format; more than two channels are mixed down to stereo.
// Returns null and logs an error naming `where` (the asset path or URL) when it cannot.
//
// Files come from outside (downloaded clips), so what a header claims is bounded before any
// sample is converted: the file's size, its rate and the clip's length. A file outside them is
// refused with an error that says which bound it passes.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

constexpr size_t kMaxWavBytes = size_t(32) << 20;  // 32 MiB
constexpr int kMinWavRate = 8000;                  // Hz
constexpr int kMaxWavRate = 192000;                // Hz
constexpr int kMaxWavSeconds = 300;                // the longest clip, in seconds

std::shared_ptr<AudioClip> DecodeWav(std::string_view bytes, std::string name, std::string_view where);

}  // namespace engine
