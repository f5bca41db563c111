/*
 * Makes one waveform sample per call and moves the phase on by the frequency over the sample rate.
 * Next chooses the path: sine goes to NextSine, which keeps a phase per partial, noise steps its
 * own state and ignores the frequency, and the other waves share phase_. The phase carries over
 * between calls, so the frequency may change from sample to sample without a break in the wave.
 */
#include "engine/audio/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioFormat.h"

namespace engine {

namespace {
constexpr double kNyquist = kMixerSampleRate / 2.0;

// The correction that rounds off a jump of the waveform at phase 0 over one sample (`step`).
double PolyBlep(double phase, double step) {
  // Runs from -1 at the jump up to 0 one step later; the branch below runs from 0 up to 1 in the
  // step before the wrap.
  if (phase < step) {
    const double t = phase / step;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - step) {
    const double t = (phase - 1.0) / step;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}
}  // namespace

// A noise state of 0 would stay 0 under the shifts in Next, so seed 0 is swapped for a nonzero
// constant.
Oscillator::Oscillator(const Instrument& instrument)
    : wave_(instrument.wave),
      duty_(instrument.duty),
      partials_(instrument.partials),
      partialPhases_(instrument.partials.size(), 0.0),
      noise_(instrument.seed == 0 ? 0x9e3779b9u : instrument.seed) {}

float Oscillator::Next(float frequency) {
  if (wave_ == Waveform::Sine) return NextSine(frequency);
  if (wave_ == Waveform::Noise) {
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    return static_cast<float>(noise_) / 2147483648.0f - 1.0f;
  }
  // With at most half a cycle per sample, one subtraction is enough to bring phase_ back below 1.
  const double step = std::min(frequency / static_cast<double>(kMixerSampleRate), 0.5);
  double value = 0.0;
  switch (wave_) {
    case Waveform::Triangle:
      value = 4.0 * std::abs(phase_ - 0.5) - 1.0;
      break;
    case Waveform::Saw:
      value = 2.0 * phase_ - 1.0 - PolyBlep(phase_, step);
      break;
    default: {  // square: high for `duty` of the cycle, centred on zero
      // The phase counted from the falling edge, wrapped into the cycle: duty 0.25 and phase 0.1
      // give 0.85. The last term of the next line takes off the wave's mean, -0.5 at that duty.
      const double fall = phase_ >= duty_ ? phase_ - duty_ : phase_ + 1.0 - duty_;
      value = (phase_ < duty_ ? 1.0 : -1.0) + PolyBlep(phase_, step) - PolyBlep(fall, step) - (2.0 * duty_ - 1.0);
      break;
    }
  }
  phase_ += step;
  if (phase_ >= 1.0) phase_ -= 1.0;
  return static_cast<float>(value);
}

float Oscillator::NextSine(float frequency) {
  double value = 0.0;
  for (size_t i = 0; i < partials_.size(); ++i) {
    const double partialFrequency = frequency * partials_[i].ratio;
    if (partialFrequency >= kNyquist) continue;
    value += partials_[i].amplitude * std::sin(2.0 * std::numbers::pi * partialPhases_[i]);
    partialPhases_[i] += partialFrequency / kMixerSampleRate;
    if (partialPhases_[i] >= 1.0) partialPhases_[i] -= std::floor(partialPhases_[i]);
  }
  return static_cast<float>(value);
}

}  // namespace engine
