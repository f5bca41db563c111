#pragma once
// Decodes the bytes of a WAV file (any format SDL reads: PCM 8/16/24/32-bit, float, IMA ADPCM,
// any rate) into a clip in the mixer's format; more than two channels are mixed down to stereo.
// Returns null and logs an error naming `where` (the asset path or URL) when it cannot.
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

std::shared_ptr<AudioClip> DecodeWav(std::string_view bytes, std::string name, std::string_view where);

}  // namespace engine
