#pragma once
// The ADSR envelope of a synthesised note: the attack rises in a straight line, the decay and the
// release fall along a quadratic ease (quick at first, like a struck or plucked sound).
#include "engine/audio/SynthDescription.h"

namespace engine {

// The level (0..1) `seconds` after a note starts that is held for `held` seconds; 0 once its
// release is over, at held + shape.release.
float EnvelopeLevel(const EnvelopeShape& shape, double seconds, double held);

}  // namespace engine
