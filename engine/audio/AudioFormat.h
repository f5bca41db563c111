#pragma once
// The one sample format of the mixer: every clip is converted to it when it loads, and the
// sound device (when there is one) is opened with it, so nothing is resampled while playing.
namespace engine {

inline constexpr int kMixerSampleRate = 48000;  // sample frames per second
inline constexpr int kMixerChannels = 2;        // the mix is interleaved stereo float in -1..1

}  // namespace engine
