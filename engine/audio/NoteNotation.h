#pragma once
// The note notation of synthesised clips (docs/audio.md): space-separated tokens
//   PITCH[+PITCH...][:BEATS][@VELOCITY]   a note or a chord, e.g. "C#5:0.5", "C4+E4+G4:2@0.6"
//   x[:BEATS][@VELOCITY]                  a hit at the layer's own frequency (drums, noise)
//   -[:BEATS]                             a rest
// PITCH is a letter A-G, an optional '#' or 'b' and an octave (A4 = 440 Hz, C4 = middle C).
// BEATS (default 1) is a decimal or a fraction ("1/3"); VELOCITY (default 1) scales the note.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ParsedNote {
  std::vector<float> frequencies;  // empty: a rest
  double beats = 1.0;
  float velocity = 1.0f;
};

// The frequency of a pitch name ("A4", "C#5", "Bb3"), or nullopt when it is not one.
std::optional<float> PitchFrequency(std::string_view pitch);

// Every token of `text`; a malformed one is passed to `error` (with what to write instead) and
// skipped, so the rest of the line still plays.
std::vector<ParsedNote> ParseNotes(std::string_view text, float hitFrequency,
                                   const std::function<void(const std::string&)>& error);

}  // namespace engine
