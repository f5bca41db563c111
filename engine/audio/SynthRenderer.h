#pragma once
// Renders a synthesis description into mono samples at the mixer's rate: every note of every
// layer through its oscillator, pitch bend and vibrato, filter and envelope; then the echo, the
// wrap of a loopable clip's tails onto its start, and the clip's volume. The length rules are in
// docs/audio.md. A mix that peaks above 1 is clipped with a warning naming `where`.
#include <string_view>
#include <vector>

#include "engine/audio/SynthDescription.h"

namespace engine {

std::vector<float> RenderSynth(const SynthDescription& description, std::string_view where);

}  // namespace engine
