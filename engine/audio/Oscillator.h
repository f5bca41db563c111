#pragma once
// Oscillator: the raw waveform of one synthesised note, one sample at a time at the mixer's rate.
// Square and saw are band-limited (polyBLEP) so high notes do not alias into a buzz; sine sums the
// instrument's partials (those above half the sample rate are left out); noise is white and
// repeats for the same seed.
#include <cstdint>
#include <vector>

#include "engine/audio/SynthDescription.h"

namespace engine {

class Oscillator {
 public:
  explicit Oscillator(const Instrument& instrument);

  // The next sample (about -1..1 per unit of partial amplitude) at `frequency` hertz.
  float Next(float frequency);

 private:
  float NextSine(float frequency);

  Waveform wave_;
  float duty_;
  std::vector<Partial> partials_;
  std::vector<double> partialPhases_;
  double phase_ = 0.0;  // 0..1 of the cycle
  uint32_t noise_;
};

}  // namespace engine
