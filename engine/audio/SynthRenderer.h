#pragma once
// Renders a synthesis description into mono samples at the mixer's rate: every note of every
// layer through its oscillator, pitch bend and vibrato, filter and envelope; then the echo, the
// wrap of a loopable clip's tails onto its start, and the clip's volume. The length rules are in
// docs/audio.md. A mix that peaks above 1 is clipped with a warning naming `where`.
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/SynthDescription.h"

namespace engine {

std::vector<float> RenderSynth(const SynthDescription& description, std::string_view where);

// The same in two halves, so that the rendering can run off the main thread: the samples and
// the mix's peak before clipping (no logging), then the warning (on the main thread).
struct RenderedSynth {
  std::vector<float> samples;
  float peak = 0.0f;
};
// `abandon`, when given, is asked between notes; once it says yes the rendering stops and gives
// nullopt (the process is ending).
std::optional<RenderedSynth> RenderSynthSilently(const SynthDescription& description,
                                                 const std::function<bool()>& abandon = {});
void WarnIfClipped(const RenderedSynth& rendered, std::string_view where);
// How many sample frames RenderSynth gives for `description`, without rendering it.
size_t SynthFrames(const SynthDescription& description);

}  // namespace engine
