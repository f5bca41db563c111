#pragma once
// Reads the .json description of a synthesised clip (docs/audio.md) into a SynthDescription with
// absolute note times. Every problem is logged as "<where>: <field>: <what to fix>" and the sound
// parts are kept (a bad field keeps its default, a bad note is skipped); nullopt only when the
// text is not a JSON object with a list of layers.
#include <optional>
#include <string_view>

#include "engine/audio/SynthDescription.h"

namespace engine {

std::optional<SynthDescription> ReadSynthDescription(std::string_view text, std::string_view where);

}  // namespace engine
