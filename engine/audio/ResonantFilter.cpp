/*
 * Filters a note sample by sample through two state values, using gains that SetCutoff derives
 * from the cutoff and damping, which is why the constructor calls it before the first Process.
 */
#include "engine/audio/ResonantFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioFormat.h"

namespace engine {

// The resonance must not be 0, since the damping is its reciprocal.
ResonantFilter::ResonantFilter(FilterKind kind, float resonance, float cutoff)
    : kind_(kind), damping_(1.0 / resonance) {
  SetCutoff(cutoff);
}

void ResonantFilter::SetCutoff(float cutoff) {
  // The tangent grows without limit towards half the sample rate, so the cutoff stops at 0.45 *
  // 48000 = 21600 Hz.
  const double limited = std::clamp<double>(cutoff, 10.0, 0.45 * kMixerSampleRate);
  const double g = std::tan(std::numbers::pi * limited / kMixerSampleRate);
  a1_ = 1.0 / (1.0 + g * (g + damping_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

float ResonantFilter::Process(float input) {
  const double v3 = input - state2_;
  const double band = a1_ * state1_ + a2_ * v3;
  const double low = state2_ + a2_ * state1_ + a3_ * v3;
  state1_ = 2.0 * band - state1_;
  state2_ = 2.0 * low - state2_;
  switch (kind_) {
    case FilterKind::LowPass: return static_cast<float>(low);
    case FilterKind::HighPass: return static_cast<float>(input - damping_ * band - low);
    case FilterKind::BandPass: return static_cast<float>(band);
    case FilterKind::None: break;
  }
  return input;
}

}  // namespace engine
