#pragma once
// Voice: one clip sounding on a source, and where in the clip it is.
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

struct Voice {
  std::shared_ptr<const AudioClip> clip;
  int64_t position = 0;      // the next sample frame to play
  float volumeScale = 1.0f;  // a one-shot's own scale
};

// Adds the next `frames` sample frames of `voice`, times `gain`, to the interleaved stereo `out`
// (mono clips sound on both sides) and moves the voice on, starting over at the end when `loop`.
// A gain of 0 (a muted source) only moves it on. Returns false once a voice that does not loop
// has played to its end.
bool MixVoice(Voice& voice, float gain, bool loop, float* out, int frames);

}  // namespace engine
