#pragma once
// ResonantFilter: a state-variable filter (the trapezoidal, zero-delay form, stable while its
// cutoff moves every sample) that shapes a synthesised note: low-pass, high-pass or band-pass.
#include "engine/audio/SynthDescription.h"

namespace engine {

class ResonantFilter {
 public:
  ResonantFilter(FilterKind kind, float resonance, float cutoff);

  // Moves the cutoff (hertz, kept below half the sample rate); the filter's state carries on.
  void SetCutoff(float cutoff);
  float Process(float input);

 private:
  FilterKind kind_;
  double damping_;  // 1 / Q
  double a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
  double state1_ = 0.0;
  double state2_ = 0.0;
};

}  // namespace engine
