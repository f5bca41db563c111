/*
 * Mixes a clip into a stereo buffer in runs, each ending where the clip or the buffer does.
 * MixVoice tracks position and looping, and AddFrames adds to `out` without clearing it, so voices
 * can share it.
 */
#include "engine/audio/Voice.h"

#include <algorithm>

namespace engine {

namespace {
void AddFrames(const AudioClip& clip, int64_t from, int64_t count, float gain, float* out) {
  const float* in = clip.data().data() + from * clip.channels();
  if (clip.channels() == 1) {
    for (int64_t i = 0; i < count; ++i) {
      const float sample = in[i] * gain;
      out[2 * i] += sample;
      out[2 * i + 1] += sample;
    }
  } else {
    for (int64_t i = 0; i < 2 * count; ++i) out[i] += in[i] * gain;
  }
}
}  // namespace

bool MixVoice(Voice& voice, float gain, bool loop, float* out, int frames) {
  const int64_t length = voice.clip ? voice.clip->samples() : 0;
  // Without this an empty looping clip would never advance `written`.
  if (length == 0) return false;
  int64_t written = 0;
  while (written < frames) {
    if (voice.position >= length) {
      if (!loop) return false;
      voice.position = 0;
    }
    // With 1000 frames, position 900 and 256 wanted, a loop plays 100, then 156.
    const int64_t count = std::min<int64_t>(frames - written, length - voice.position);
    if (gain != 0.0f) AddFrames(*voice.clip, voice.position, count, gain, out + 2 * written);
    voice.position += count;
    written += count;
  }
  if (voice.position < length) return true;
  voice.position = 0;
  return loop;
}

}  // namespace engine
